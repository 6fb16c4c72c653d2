<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AlbumLookup</name>
    <message>
        <source>曲の長さからディスクを特定できませんでした．</source>
        <translation>The disc could not be identified from the track lengths.</translation>
    </message>
</context>
<context>
    <name>AudioFiles</name>
    <message>
        <source>ファイルが見つかりません．</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>フォルダのファイルが多すぎます（%1 個まで）．</source>
        <translation>The folder holds too many files (at most %1).</translation>
    </message>
</context>
<context>
    <name>BoundedRead</name>
    <message>
        <source>ファイルが見つかりません．</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした．</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>ファイルではなくフォルダです．</source>
        <translation>It is a folder, not a file.</translation>
    </message>
    <message>
        <source>通常のファイルではありません．</source>
        <translation>It is not a regular file.</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます．</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>リンク先のファイルがありません．</source>
        <translation>The file the link points to does not exist.</translation>
    </message>
    <message>
        <source>読み込み中にエラーが起きました．</source>
        <translation>An error occurred while reading.</translation>
    </message>
    <message>
        <source>フォルダを読めません．</source>
        <translation>The folder cannot be read.</translation>
    </message>
</context>
<context>
    <name>CddbReply</name>
    <message>
        <source>gnudb が断りました：%1</source>
        <translation>gnudb refused: %1</translation>
    </message>
    <message>
        <source>gnudb の返事を読めませんでした．</source>
        <translation>The reply of gnudb could not be read.</translation>
    </message>
</context>
<context>
    <name>CliArguments</name>
    <message>
        <source>%1 の値「%2」は使えません（1 から %3 の整数）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (a whole number from 1 to %3).</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（1 または 2）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (1 or 2).</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（0 より大きい数）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (a number greater than 0).</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（X,Y の形の整数 2 つ）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (two whole numbers in the form X,Y).</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（even または fill）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (even or fill).</translation>
    </message>
    <message>
        <source>ファイルを 1 つ指定して下さい．</source>
        <translation>Give one file.</translation>
    </message>
    <message>
        <source>--style には --write が必要です．</source>
        <translation>--style needs --write.</translation>
    </message>
    <message>
        <source>--write の出力ファイル名が空です．</source>
        <translation>The output file name of --write is empty.</translation>
    </message>
    <message>
        <source>変換するファイルを指定して下さい．</source>
        <translation>Give the files to convert.</translation>
    </message>
    <message>
        <source>-o か -d のどちらか一方を指定して下さい．</source>
        <translation>Give either -o or -d, not both.</translation>
    </message>
    <message>
        <source>-o は入力ファイルが 1 つのときだけ使えます．複数のときは -d を使って下さい．</source>
        <translation>-o can only be used with one input file. For several, use -d.</translation>
    </message>
    <message>
        <source>-o の出力ファイル名は .KVT で終わる名前にして下さい．</source>
        <translation>The output file name of -o must end in .KVT.</translation>
    </message>
    <message>
        <source>-d のフォルダ名が空です．</source>
        <translation>The folder name of -d is empty.</translation>
    </message>
    <message>
        <source>描くファイルを 1 つ指定して下さい．</source>
        <translation>Give one file to draw.</translation>
    </message>
    <message>
        <source>--style には --library が必要です．</source>
        <translation>--style needs --library.</translation>
    </message>
    <message>
        <source>--trace と -o は一緒に使えません．</source>
        <translation>--trace and -o cannot be used together.</translation>
    </message>
    <message>
        <source>出力ファイル（-o）か --trace を指定して下さい．</source>
        <translation>Give an output file (-o) or --trace.</translation>
    </message>
    <message>
        <source>出力ファイル名は .pdf，.png，.svg のどれかで終わる名前にして下さい．</source>
        <translation>The output file name must end in .pdf, .png or .svg.</translation>
    </message>
    <message>
        <source>シート定義ファイルは 1 つだけ指定して下さい．</source>
        <translation>Give only one sheet definition file.</translation>
    </message>
    <message>
        <source>シートに並べるラベルファイルを指定して下さい．</source>
        <translation>Give the label files to place on the sheet.</translation>
    </message>
    <message>
        <source>--sheet でシートの番号を指定して下さい．</source>
        <translation>Give the number of the sheet with --sheet.</translation>
    </message>
    <message>
        <source>曲目の読み込み元（CUE シート，音声ファイル，フォルダ，.txt，- で標準入力）を指定して下さい．</source>
        <translation>Give where to read the track list from (CUE sheets, audio files, folders, .txt files, - for standard input).</translation>
    </message>
    <message>
        <source>標準入力（-）は一度だけ指定できます．</source>
        <translation>Standard input (-) can be given only once.</translation>
    </message>
    <message>
        <source>--per-column は --columns fill と一緒に使って下さい．</source>
        <translation>Use --per-column together with --columns fill.</translation>
    </message>
    <message>
        <source>出力ファイル（-o）を指定して下さい．</source>
        <translation>Give an output file (-o).</translation>
    </message>
    <message>
        <source>--test-page はラベルファイルを取りません．</source>
        <translation>--test-page takes no label file.</translation>
    </message>
    <message>
        <source>--test-page と %1 は一緒に使えません．</source>
        <translation>--test-page and %1 cannot be used together.</translation>
    </message>
    <message>
        <source>印刷するファイルを 1 つ指定して下さい．</source>
        <translation>Give one file to print.</translation>
    </message>
    <message>
        <source>--printer のプリンタ名が空です．</source>
        <translation>The printer name of --printer is empty.</translation>
    </message>
    <message>
        <source>コマンドを指定して下さい．</source>
        <translation>Give a command.</translation>
    </message>
    <message>
        <source>「%1」というコマンドはありません．</source>
        <translation>There is no command &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 には %2 というオプションはありません．</source>
        <translation>%1 has no option %2.</translation>
    </message>
    <message>
        <source>%1 が二度指定されています．</source>
        <translation>%1 is given twice.</translation>
    </message>
    <message>
        <source>%1 の値がありません．</source>
        <translation>%1 has no value.</translation>
    </message>
    <message>
        <source>%1 は値を取りません．</source>
        <translation>%1 takes no value.</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（en または ja）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (en or ja).</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（1 から 999 の整数か all）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (a whole number from 1 to 999, or all).</translation>
    </message>
    <message>
        <source>アーティストとアルバム名（またはアルバム名だけ）を指定して下さい．</source>
        <translation>Please give the artist and the album title (or the album title alone).</translation>
    </message>
    <message>
        <source>--settings の設定ファイル名が空です．</source>
        <translation>The settings file name of --settings is empty.</translation>
    </message>
    <message>
        <source>--release は曲目の読み込み元と一緒に使えません．</source>
        <translation>--release cannot be used together with track list sources.</translation>
    </message>
    <message>
        <source>--release のリリース ID が空です．</source>
        <translation>The release ID of --release is empty.</translation>
    </message>
    <message>
        <source>--medium は --release と一緒に使って下さい．</source>
        <translation>Please use --medium together with --release.</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（0.9 から 1.1 の数）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (a number from 0.9 to 1.1).</translation>
    </message>
    <message>
        <source>--printer と %1 は一緒に使えません．</source>
        <translation>--printer and %1 cannot be used together.</translation>
    </message>
    <message>
        <source>--settings は --printer と一緒に使って下さい．</source>
        <translation>Use --settings together with --printer.</translation>
    </message>
    <message>
        <source>%1 の値「%2」は使えません（auto，headings，subtitle，none のどれか）．</source>
        <translation>The value &quot;%2&quot; of %1 cannot be used (auto, headings, subtitle or none).</translation>
    </message>
    <message>
        <source>使い方：
  kovrina-cli dump ラベルファイル
  kovrina-cli styles スタイルファイル [--write 出力.sty [--style 番号]]
  kovrina-cli convert 入力ファイル... (-o 出力.KVT | -d フォルダ)
  kovrina-cli render ラベルファイル [--library スタイルファイル [--style 番号]]
              [--mode 1|2] [--scale 倍率] [--offset X,Y] [--copies 部数]
              [--dpi 解像度] (-o 出力.pdf|.png|.svg | --trace)
  kovrina-cli sheets [シート定義ファイル]
  kovrina-cli sheet ラベルファイル... --sheet 番号 [--sheets シート定義ファイル]
              [--start 位置] [--copies 枚数] [--library スタイルファイル --style 番号]
              [--offset X,Y] [--outline] (-o 出力.pdf|.png|.svg | --trace)
  kovrina-cli sheet ラベルファイル... --sheet 番号 --printer プリンタ名 [--start 位置]
              [--copies 枚数] [--outline] [--settings 設定ファイル] [--scale-x 倍率] [--scale-y 倍率]
  kovrina-cli tracks 読み込み元... [--durations] [--columns even|fill] [--per-column 曲数]
              [--netmd] [--groups auto|headings|subtitle|none] [--lookup [--settings 設定ファイル]]
  kovrina-cli new 読み込み元... -o 出力.KVT [--library スタイルファイル] [--style 番号]
              [--durations] [--columns even|fill] [--per-column 曲数] [--netmd] [--groups ...]
              [--title 文字] [--subtitle 文字] [--artist 文字] [--source 文字] [--time 文字]
              [--picture 画像]
  kovrina-cli new --release リリースID [--medium 番号|all] -o 出力.KVT [--settings 設定ファイル]
              [--library スタイルファイル] [--style 番号] [--durations] [--columns even|fill]
  kovrina-cli lookup [アーティスト] アルバム [--settings 設定ファイル]
  kovrina-cli print ラベルファイル [--library スタイルファイル [--style 番号]]
              [--mode 1|2] [--copies 部数] [--printer プリンタ名] [--settings 設定ファイル]
              [--scale-x 倍率] [--scale-y 倍率]
  kovrina-cli print --test-page [--printer プリンタ名] [--settings 設定ファイル]
  kovrina-cli --help

コマンド：
  dump     ラベルファイル（Ver5 の .KVT，Ver4 の .KVS）を読み込み，八つのテキストと
           スタイルを JSON で出力します．
  styles   スタイル定義ファイルを読み込み，スロット 0 から最後のスタイルまでを JSON で
           出力します．--write では，各スタイルを前の行から引き継ぐ値に頼らない形で
           書き直したファイルを書きます（--style では番号のスタイルだけを書き直し，
           ほかのバイトはそのまま残します）．
  convert  ラベルファイルを読み込み，Ver5 のラベルファイルとして保存します．-d では
           入力と同じ名前で拡張子を .KVT にしてフォルダに書きます．
  render   ラベルを印刷と同じように描きます．PDF は 1 部 1 ページ，PNG は 1 ページ目，
           SVG は 1 ページ目です（用紙は A4）．--trace では描画の呼び出しを 1 行ずつ
           標準出力に書きます．
  sheets   シート定義ファイル（既定はプログラムと同じフォルダの Kovrina.sht）を読み込み，
           シートと各位置を JSON で出力します．
  sheet    ラベルを指定の順にシートの位置へ並べて，シール印刷と同じように描きます．
           PDF と SVG は 1 シート 1 ページ（SVG はページを縦に並べます），PNG は
           1 ページ目です．
  tracks   CUE シート（.cue），音声ファイルやそのフォルダ，曲目のテキスト（.txt，- は
           標準入力），MD のタイトルの CSV，netmdcli と himdcli の一覧，Hi-MD の
           ディスクのフォルダから曲目を読み込み，ラベルに入るテキストと曲の一覧を
           JSON で出力します（null の欄は変わりません）．
  new      同じように曲目を読み込み，新規作成のラベルに入れて .KVT に保存します．
           スタイルはスタイルファイル（既定はプログラムの Kovrina.sty）の番号のもの
           （既定 1）です．--release では MusicBrainz のリリースの曲目を入れます．
  lookup   MusicBrainz でアルバムを検索し，候補（ID，タイトル，アーティスト，年月日，国，
           形式，曲数）を JSON で出力します．
  print    ラベルを印刷メニューと同じようにプリンタで印刷します（ダイアログなし，
           1 つのジョブ）．mode 1 は 1 部 1 ページ，mode 2 は設定ファイルの印刷位置で
           1 ページです．--test-page ではプリンタ設定の十字線のページを印刷します．

render のオプション：
  --library, --style  スタイルファイルの番号のスタイルで描きます（番号の既定は 1，
                      --library がなければラベルファイル自身のスタイル）．
  --mode     1 は普通紙（ページ見出し付き），2 はシール（既定 1）．
  --scale    倍率（既定 1）．
  --offset   ラベルの位置，twip（既定は mode 1 で 500,1000，mode 2 で 0,0）．
  --copies   部数（既定 1）．
  --dpi      PNG の解像度（既定 300）．

sheet のオプション：
  --sheet    シートの番号（1 から）．
  --start    最初のシートで使い始める位置（既定 1）．次のシートは位置 1 からです．
  --copies   各ラベルの枚数（1 から 999，既定 1）．
  --library, --style  すべてのラベルをスタイルファイルの番号のスタイルで描きます．
  --offset   印刷位置の調節，twip（既定 0,0）．
  --outline  使う位置の枠も描きます．
  --printer  ファイルに書かず，シートに印刷と同じようにこのプリンタで印刷します
             （そのプリンタの印刷位置と倍率で，シートの用紙で）．

print のオプション：
  --printer   印刷先のプリンタ（既定はシステムの既定のプリンタ）．
  --settings  印刷位置と倍率（プリンタごとの値，なければ Locate_X，Locate_Y）を読む
              設定ファイル（既定はプログラムと同じフォルダの Kovrina.ini）．
  --scale-x, --scale-y  この印刷だけの横・縦の倍率（0.9 から 1.1）．

tracks と new のオプション：
  --durations   曲名の後に曲の長さを付けます（01 タイトル 3:45）．
  --columns     even は Contents 1〜3 に均等に分け，fill は 1 列目から順に埋めます
                （既定 even）．
  --per-column  fill のときの 1 列の曲数（既定 20）．
  --lookup      tracks：曲の長さからディスク ID を求め，MusicBrainz（なければ gnudb）で
                見つけたアルバムの曲目に置き換えます．
  --release     new：MusicBrainz のリリース ID（または URL）の曲目を入れます．
  --medium      --release のディスクの番号（既定 1），all ですべて．
  --settings    tracks，new，lookup：サービスのアドレス（[Online]）を読む設定ファイル．
  --netmd       USB でつないだ MD デッキのディスクを読み込みます（ほかの読み込み元の前）．
  --groups      MD のグループを headings は曲目の見出し行に，subtitle は SubTitle に，
                none は使わず，auto は全曲で 1 つなら SubTitle，ほかは見出し（既定 auto）．

new のオプション：
  --title, --subtitle, --artist, --source, --time
                曲目の読み込み元からの文字の代わりに，その欄に入れる文字．音声ファイルから
                作るラベルの Source は，指定しなければ空です（CUE シートと曲目のテキスト
                では CD）．

共通のオプション：
  --lang en|ja  メッセージと使い方の言語．既定は設定ファイル（Kovrina.ini）の [Option] の
                Language の値で，なければ日本語です．

終了コード：0 成功，1 ファイルが読めない・正しくない・書けない・印刷できない，
          2 使い方の誤り．
</source>
        <translation>Usage:
  kovrina-cli dump LABEL-FILE
  kovrina-cli styles STYLE-FILE [--write OUTPUT.sty [--style NUMBER]]
  kovrina-cli convert INPUT-FILE... (-o OUTPUT.KVT | -d FOLDER)
  kovrina-cli render LABEL-FILE [--library STYLE-FILE [--style NUMBER]]
              [--mode 1|2] [--scale FACTOR] [--offset X,Y] [--copies COPIES]
              [--dpi RESOLUTION] (-o OUTPUT.pdf|.png|.svg | --trace)
  kovrina-cli sheets [SHEET-FILE]
  kovrina-cli sheet LABEL-FILE... --sheet NUMBER [--sheets SHEET-FILE]
              [--start POSITION] [--copies COUNT] [--library STYLE-FILE --style NUMBER]
              [--offset X,Y] [--outline] (-o OUTPUT.pdf|.png|.svg | --trace)
  kovrina-cli sheet LABEL-FILE... --sheet NUMBER --printer PRINTER [--start POSITION]
              [--copies COUNT] [--outline] [--settings SETTINGS-FILE] [--scale-x FACTOR] [--scale-y FACTOR]
  kovrina-cli tracks SOURCE... [--durations] [--columns even|fill] [--per-column TRACKS]
              [--netmd] [--groups auto|headings|subtitle|none] [--lookup [--settings SETTINGS-FILE]]
  kovrina-cli new SOURCE... -o OUTPUT.KVT [--library STYLE-FILE] [--style NUMBER]
              [--durations] [--columns even|fill] [--per-column TRACKS] [--netmd] [--groups ...]
              [--title TEXT] [--subtitle TEXT] [--artist TEXT] [--source TEXT] [--time TEXT]
              [--picture PICTURE]
  kovrina-cli new --release RELEASE-ID [--medium NUMBER|all] -o OUTPUT.KVT [--settings SETTINGS-FILE]
              [--library STYLE-FILE] [--style NUMBER] [--durations] [--columns even|fill]
  kovrina-cli lookup [ARTIST] ALBUM [--settings SETTINGS-FILE]
  kovrina-cli print LABEL-FILE [--library STYLE-FILE [--style NUMBER]]
              [--mode 1|2] [--copies COPIES] [--printer PRINTER] [--settings SETTINGS-FILE]
              [--scale-x FACTOR] [--scale-y FACTOR]
  kovrina-cli print --test-page [--printer PRINTER] [--settings SETTINGS-FILE]
  kovrina-cli --help

Commands:
  dump     Reads a label file (version 5 .KVT or version 4 .KVS) and writes its eight
           texts and its style as JSON.
  styles   Reads a style definition file and writes slot 0 up to the last style as JSON.
           With --write, writes the file again with each style in a form that takes no
           value over from the line before (with --style, only that style is rewritten
           and every other byte stays as it is).
  convert  Reads label files and saves them as version 5 label files. With -d, each is
           written into the folder under the input&apos;s name with the extension .KVT.
  render   Draws a label as printing does. A PDF has one page per copy; a PNG or an SVG
           is the first page (A4 paper). With --trace, the drawing calls are written to
           standard output, one a line.
  sheets   Reads a sheet definition file (by default Kovrina.sht in the program&apos;s folder)
           and writes its sheets and their positions as JSON.
  sheet    Places labels on the positions of a sheet in the order given and draws them as
           the sticker print does. A PDF or an SVG has one page per sheet (an SVG stacks
           its pages top to bottom); a PNG is the first page.
  tracks   Reads a track list from CUE sheets (.cue), audio files or their folders,
           track list texts (.txt, - for standard input), MiniDisc title CSV files,
           netmdcli and himdcli listings, or the folder of a Hi-MD disc, and writes the
           texts for the label and the list of tracks as JSON (a null field stays as it is).
  new      Reads a track list the same way, puts it into a new label and saves it as a
           .KVT. The style is the numbered one of a style file (by default the program&apos;s
           Kovrina.sty; number 1 unless given). With --release, the tracks of a
           MusicBrainz release.
  lookup   Searches MusicBrainz for an album and writes the candidates (ID, title, artist,
           date, country, format, number of tracks) as JSON.
  print    Prints a label on a printer as the Print menu does (no dialog, one job).
           Mode 1 is one page per copy, mode 2 one page at the print position of the
           settings file. With --test-page, prints the cross page of the printer setup.

Options of render:
  --library, --style  Draws with the numbered style of a style file (number 1 unless
                      given; without --library, the label file&apos;s own style).
  --mode     1 for plain paper (with the page header), 2 for stickers (default 1).
  --scale    Scale factor (default 1).
  --offset   Position of the label in twips (default 500,1000 in mode 1, 0,0 in mode 2).
  --copies   Number of copies (default 1).
  --dpi      Resolution of a PNG (default 300).

Options of sheet:
  --sheet    Number of the sheet (from 1).
  --start    The position to start at on the first sheet (default 1). Later sheets start
             at position 1.
  --copies   How many of each label (1 to 999, default 1).
  --library, --style  Draws every label with the numbered style of a style file.
  --offset   Adjustment of the print position in twips (default 0,0).
  --outline  Also draws the outlines of the positions used.
  --printer  Prints on this printer as Print on a sheet does, instead of writing a file
             (with that printer&apos;s print position and scales, on the sheet&apos;s paper).

Options of print:
  --printer   The printer to print on (default: the system&apos;s default printer).
  --settings  The settings file to read the print position and scales from (each
              printer&apos;s own, else Locate_X, Locate_Y; by default Kovrina.ini in the
              program&apos;s folder).
  --scale-x, --scale-y  Horizontal and vertical scales for this print only (0.9 to 1.1).

Options of tracks and new:
  --durations   Puts each track&apos;s length after its title (01 Title 3:45).
  --columns     even shares the tracks out evenly over Contents 1 to 3, fill fills
                them from column 1 on (default even).
  --per-column  Tracks per column with fill (default 20).
  --lookup      tracks: computes the disc ID from the track lengths and takes the tracks
                of the album MusicBrainz (else gnudb) finds for it.
  --release     new: the tracks of a MusicBrainz release ID (or its web address).
  --medium      The disc of the release for --release (default 1), all for every disc.
  --settings    tracks, new, lookup: the settings file to read the services from ([Online]).
  --netmd       Reads the disc in the MiniDisc deck connected over USB (before any other
                source).
  --groups      What MiniDisc groups become: headings are lines in the track columns,
                subtitle the SubTitle, none nothing; auto is the SubTitle for one group
                over every track and headings otherwise (default auto).

Options of new:
  --title, --subtitle, --artist, --source, --time
                The text for that field, in place of what the track list gives. A label
                made from audio files has an empty Source unless one is given (CUE sheets
                and typed lists give CD).

Options of every command:
  --lang en|ja  Language of the messages and of this text. By default the value of
                Language under [Option] in the settings file (Kovrina.ini), else Japanese.

Exit status: 0 success, 1 a file could not be read, was not valid, could not be written
          or could not be printed, 2 wrong usage.
</translation>
    </message>
</context>
<context>
    <name>CliCommands</name>
    <message>
        <source>出力先のフォルダがありません．</source>
        <translation>The output folder does not exist.</translation>
    </message>
    <message>
        <source>出力ファイル %1 には先の入力を書いたので，上書きしません．</source>
        <translation>The output file %1 already holds an earlier input, so it is not overwritten.</translation>
    </message>
    <message>
        <source>出力ファイル %1 はほかの入力ファイルなので，上書きしません．</source>
        <translation>The output file %1 is another of the input files, so it is not overwritten.</translation>
    </message>
</context>
<context>
    <name>CliLookup</name>
    <message>
        <source>ディスク %1 はありません（このリリースのディスクは %2 枚です）．</source>
        <translation>There is no disc %1 (this release has %2 discs).</translation>
    </message>
    <message>
        <source>このリリースには曲がありません．</source>
        <translation>This release has no tracks.</translation>
    </message>
    <message>
        <source>MusicBrainz のリリース ID ではありません．</source>
        <translation>This is not a MusicBrainz release ID.</translation>
    </message>
    <message>
        <source>曲の長さが全部わからないので，ディスク ID を求められません．</source>
        <translation>Not every track length is known, so the disc ID cannot be computed.</translation>
    </message>
    <message>
        <source>ディスク ID %1（freedb %2）は見つかりませんでした．</source>
        <translation>Disc ID %1 (freedb %2) was not found.</translation>
    </message>
    <message>
        <source>ジャケットは入れませんでした：%1</source>
        <translation>The cover was left out: %1</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>標準出力に書き込めませんでした．</source>
        <translation>Could not write to standard output.</translation>
    </message>
    <message>
        <source>表示の仕組み (%1) を始められませんでした．QT_QPA_PLATFORM を外すか offscreen にして下さい．</source>
        <translation>The display platform (%1) could not be started. Unset QT_QPA_PLATFORM or set it to offscreen.</translation>
    </message>
</context>
<context>
    <name>CliModules</name>
    <message>
        <source>このコマンドに使う部品を読み込めませんでした（%1）．</source>
        <translation>Could not load the module this command needs (%1).</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>書き込めませんでした．</source>
        <translation>Could not write.</translation>
    </message>
    <message>
        <source>PNG の画素が多すぎます（%1 × %2 画素．%3 画素まで）．--dpi を小さくして下さい．</source>
        <translation>The PNG would have too many pixels (%1 × %2; at most %3). Use a lower --dpi.</translation>
    </message>
</context>
<context>
    <name>CliPlatform</name>
    <message>
        <source>kovrina-cli からは印刷できません．</source>
        <translation>kovrina-cli cannot print.</translation>
    </message>
    <message>
        <source>（答える人がいないので，キャンセルしました．）</source>
        <translation> (Cancelled, since nobody was there to answer.)</translation>
    </message>
</context>
<context>
    <name>CliRender</name>
    <message>
        <source>スタイル %1 はありません（スタイルは %2 個です）．</source>
        <translation>There is no style %1 (there are %2 styles).</translation>
    </message>
</context>
<context>
    <name>CliSession</name>
    <message>
        <source>スタイル定義ファイルではありません（最初の行が「KOVRINA STYLE FILE」ではありません）．</source>
        <translation>This is not a style definition file (its first line is not &quot;KOVRINA STYLE FILE&quot;).</translation>
    </message>
</context>
<context>
    <name>CliSheet</name>
    <message>
        <source>%1 行目：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>スタイル %1 はありません（スタイルは %2 個です）．</source>
        <translation>There is no style %1 (there are %2 styles).</translation>
    </message>
    <message>
        <source>--sheet %1：シートは %2 枚です．</source>
        <translation>--sheet %1: there are %2 sheets.</translation>
    </message>
    <message>
        <source>--start %1：シート「%2」の位置は %3 個です．</source>
        <translation>--start %1: sheet &quot;%2&quot; has %3 positions.</translation>
    </message>
    <message>
        <source>スタイルがシートに合わないので，スタイル %1「%2」で描きます．</source>
        <translation>The style does not fit the sheet: drawn with style %1 &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>CliStyleWrite</name>
    <message>
        <source>スタイル %1 はありません（スタイルは %2 個です）．</source>
        <translation>There is no style %1 (there are %2 styles).</translation>
    </message>
    <message>
        <source>シフト JIS で書けない文字があります（%1）．</source>
        <translation>It has characters that Shift-JIS cannot hold (%1).</translation>
    </message>
    <message>
        <source>スタイル %1 は書き直せません：%2</source>
        <translation>Style %1 cannot be rewritten: %2</translation>
    </message>
    <message>
        <source>スタイル %1 は前の行から引き継ぐ値に頼っているため，書き直すと変わってしまいます．--style を付けずに，すべてのスタイルを書き直して下さい．</source>
        <translation>Style %1 takes values over from the line before, so rewriting it would change it. Rewrite all the styles, without --style.</translation>
    </message>
    <message>
        <source>読み込んだあとでほかのプログラムが書き換えたので，書き込みませんでした．</source>
        <translation>Another program changed it after it was read, so nothing was written.</translation>
    </message>
</context>
<context>
    <name>CliTracks</name>
    <message>
        <source>標準入力を読めません．</source>
        <translation>Cannot read standard input.</translation>
    </message>
    <message>
        <source>曲目のテキストにしては大きすぎます．</source>
        <translation>Too large for a track list text.</translation>
    </message>
    <message>
        <source>曲が見つかりませんでした．</source>
        <translation>No tracks were found.</translation>
    </message>
    <message>
        <source>スタイル %1 はありません（スタイルは %2 個です）．</source>
        <translation>There is no style %1 (there are %2 styles).</translation>
    </message>
    <message>
        <source>MDデッキ</source>
        <translation>MiniDisc deck</translation>
    </message>
</context>
<context>
    <name>CueSheet</name>
    <message>
        <source>CUE シートとして読めませんでした．</source>
        <translation>It could not be read as a CUE sheet.</translation>
    </message>
    <message>
        <source>トラック%1</source>
        <translation>Track %1</translation>
    </message>
    <message>
        <source>CUE シートに曲がありません．</source>
        <translation>The CUE sheet has no tracks.</translation>
    </message>
    <message>
        <source>%1 行目「%2」の時間が正しくありません（秒は 59，フレームは 74 までです）．</source>
        <translation>Line %1 &quot;%2&quot; has a wrong time (seconds go up to 59, frames up to 74).</translation>
    </message>
    <message>
        <source>CUE シートの曲は %1 曲までです（このシートには %2 曲あります）．</source>
        <translation>A CUE sheet holds at most %1 tracks (this sheet has %2).</translation>
    </message>
    <message>
        <source>CUE シートの %1 曲のうち %2 曲しか読めませんでした．</source>
        <translation>Only %2 of the %1 tracks of the CUE sheet could be read.</translation>
    </message>
    <message>
        <source>%1 行目に NUL（値が 0 のバイト）があります．CUE シートは文字だけのファイルです．</source>
        <translation>Line %1 holds a NUL (a byte of value 0); a CUE sheet holds only text.</translation>
    </message>
    <message>
        <source>%1 行目「%2」は曲の行として読めません（TRACK，番号，AUDIO などの種類の順です）．</source>
        <translation>Line %1 &quot;%2&quot; cannot be read as a track (TRACK, then its number, then a type such as AUDIO).</translation>
    </message>
    <message>
        <source>CUE シートには曲の行が %1 行しかないのに，%2 曲と読めてしまいます（行の途中に TRACK があります）．</source>
        <translation>The CUE sheet has only %1 track lines but reads as %2 tracks (a line has TRACK in its middle).</translation>
    </message>
</context>
<context>
    <name>CupsQueue</name>
    <message>
        <source>印刷システムが %1 秒のうちに応答しませんでした．</source>
        <translation>The print system did not answer within %1 seconds.</translation>
    </message>
    <message>
        <source>印刷システムに接続できませんでした．</source>
        <translation>Could not connect to the print system.</translation>
    </message>
    <message>
        <source>印刷システムに接続できません．印刷システムが動いているか確かめて下さい．</source>
        <translation>Cannot connect to the print system. Check that the print system is running.</translation>
    </message>
    <message>
        <source>印刷システムが %1 秒のうちに応答しませんでした．何も印刷していません．</source>
        <translation>The print system did not answer within %1 seconds. Nothing was printed.</translation>
    </message>
    <message>
        <source>プリンタ「%1」はありません．削除されたかもしれません．</source>
        <translation>There is no printer &quot;%1&quot;. It may have been deleted.</translation>
    </message>
    <message>
        <source>プリンタ「%1」は印刷を受け付けていません．何も印刷していません．</source>
        <translation>The printer &quot;%1&quot; is not accepting jobs. Nothing was printed.</translation>
    </message>
    <message>
        <source>プリンタ「%1」は一時停止しています．再開してから印刷して下さい．何も印刷していません．</source>
        <translation>The printer &quot;%1&quot; is paused. Resume it, then print. Nothing was printed.</translation>
    </message>
    <message>
        <source>プリンタ「%1」を使えませんでした（%2）．</source>
        <translation>Could not use the printer &quot;%1&quot; (%2).</translation>
    </message>
</context>
<context>
    <name>DeckImport</name>
    <message>
        <source>MDデッキ</source>
        <translation>MiniDisc deck</translation>
    </message>
</context>
<context>
    <name>DeckProgressForm</name>
    <message>
        <source>MDデッキから読み込み</source>
        <translation>Reading from the MiniDisc deck</translation>
    </message>
    <message>
        <source>MDデッキのディスクを読んでいます…</source>
        <translation>Reading the disc in the MiniDisc deck…</translation>
    </message>
    <message>
        <source>MDデッキのディスクを読んでいます… %1 / %2 曲</source>
        <translation>Reading the disc in the MiniDisc deck… track %1 of %2</translation>
    </message>
</context>
<context>
    <name>DiscFiles</name>
    <message>
        <source>Hi-MD のディスクを読むには himdcli が要ります（Debian のパッケージ minidisc-utils）．</source>
        <translation>Reading a Hi-MD disc needs himdcli (the Debian package minidisc-utils).</translation>
    </message>
    <message>
        <source>himdcli を起動できませんでした．</source>
        <translation>himdcli could not be started.</translation>
    </message>
    <message>
        <source>himdcli が時間内に終わりませんでした．</source>
        <translation>himdcli did not finish in time.</translation>
    </message>
    <message>
        <source>himdcli がディスクを読めませんでした（%1）．</source>
        <translation>himdcli could not read the disc (%1).</translation>
    </message>
    <message>
        <source>曲が見つかりませんでした．</source>
        <translation>No tracks were found.</translation>
    </message>
    <message>
        <source>タイトルの CSV の見出し行（INDEX，NAME…）がありません．</source>
        <translation>The title CSV file has no header line (INDEX, NAME…).</translation>
    </message>
</context>
<context>
    <name>DiscTracks</name>
    <message>
        <source>ディスクに曲がありません．</source>
        <translation>The disc holds no tracks.</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>[新規]</source>
        <translation>[Untitled]</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>DrawLabel</name>
    <message>
        <source>値 %1 (&quot;%2&quot;) が数値ではありません．</source>
        <translation>Value %1 (&quot;%2&quot;) is not a number.</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) が -2147483648 から 2147483647 の範囲を外れています．</source>
        <translation>Value %1 (&quot;%2&quot;) is outside the range -2147483648 to 2147483647.</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) が -32768 から 32767 の範囲を外れています．</source>
        <translation>Value %1 (&quot;%2&quot;) is outside the range -32768 to 32767.</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) の位置がページの座標の範囲を外れています．</source>
        <translation>The position of value %1 (&quot;%2&quot;) is outside the coordinates of the page.</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) の半径が -32768 から 32767 の範囲を外れています．</source>
        <translation>The radius of value %1 (&quot;%2&quot;) is outside the range -32768 to 32767.</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) の開始角が -360 から 360 度の範囲を外れています．</source>
        <translation>The start angle of value %1 (&quot;%2&quot;) is outside the range -360 to 360 degrees.</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) は差し込みを広げると %3 文字を超えます．</source>
        <translation>Value %1 (&quot;%2&quot;) is longer than %3 characters once its placeholders are filled in.</translation>
    </message>
    <message>
        <source>文字の大きさから行の間隔を決められません．</source>
        <translation>The line spacing cannot be worked out from the font size.</translation>
    </message>
    <message>
        <source>ラベルの原点 (%1, %2) がページの座標の範囲を外れています．</source>
        <translation>The origin of the label (%1, %2) is outside the coordinates of the page.</translation>
    </message>
    <message>
        <source>ラベルスタイルの要素 %1 を描けませんでした．<byte value="xd"/>
%2</source>
        <translation>Element %1 of the label style could not be drawn.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>ラベルスタイルを描けませんでした．<byte value="xd"/>
%1</source>
        <translation>The label style could not be drawn.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) は画像の合わせ方です．0（切り取って埋める）か 1（全体を入れる）を書いてください．</source>
        <translation>Value %1 (&quot;%2&quot;) is the fit of the picture: write 0 (fill and crop) or 1 (fit whole).</translation>
    </message>
    <message>
        <source>値 %1 (&quot;%2&quot;) は画像の位置です．-1，0，1 のどれかを書いてください．</source>
        <translation>Value %1 (&quot;%2&quot;) is the alignment of the picture: write -1, 0 or 1.</translation>
    </message>
    <message>
        <source>%1 か所の文字が枠に収まっていません</source>
        <translation>Texts that do not fit their boxes: %1</translation>
    </message>
    <message>
        <source>要素 %1 の文字が枠に収まらず，短くしました．</source>
        <translation>The text of element %1 does not fit its box and was shortened.</translation>
    </message>
    <message>
        <source>…ほか %1 曲</source>
        <translation>…and %1 more</translation>
    </message>
</context>
<context>
    <name>EditorPanel</name>
    <message>
        <source>スタイル</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>選んだ図形</source>
        <translation>Selected shape</translation>
    </message>
    <message>
        <source>太字</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>変更...</source>
        <translation>Change...</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>フォントの変更</source>
        <translation>Change font</translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>コメントの変更</source>
        <translation>Change comment</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>普通紙</source>
        <translation>Plain paper</translation>
    </message>
    <message>
        <source>シール</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>印刷する紙</source>
        <translation>Print on</translation>
    </message>
    <message>
        <source> 度</source>
        <translation>°</translation>
    </message>
    <message>
        <source>開始角</source>
        <translation>Start angle</translation>
    </message>
    <message>
        <source>終了角</source>
        <translation>End angle</translation>
    </message>
    <message>
        <source>文字の高さ</source>
        <translation>Text height</translation>
    </message>
    <message>
        <source>スタイルの大きさ</source>
        <translation>Style&apos;s size</translation>
    </message>
    <message>
        <source>行間</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>文字サイズ</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>文字列</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>制限なし</source>
        <translation>No limit</translation>
    </message>
    <message>
        <source>文字枠の幅</source>
        <translation>Text box width</translation>
    </message>
    <message>
        <source>文字枠の高さ</source>
        <translation>Text box height</translation>
    </message>
    <message>
        <source>（一つ選んで下さい）</source>
        <translation>(select one shape)</translation>
    </message>
    <message>
        <source>線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>四角</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>円・円弧</source>
        <translation>Circle or arc</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>中心 X</source>
        <translation>Center X</translation>
    </message>
    <message>
        <source>中心 Y</source>
        <translation>Center Y</translation>
    </message>
    <message>
        <source>半径</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>スタイルに従う</source>
        <translation>As the style</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>On</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>ElementLooks</name>
    <message>
        <source>黒（指定なし）</source>
        <translation>Black (none set)</translation>
    </message>
    <message>
        <source>塗りの色</source>
        <translation>Fill Colour</translation>
    </message>
    <message>
        <source>一行のまま縮める</source>
        <translation>Shrink onto one line</translation>
    </message>
    <message>
        <source>折り返す</source>
        <translation>Wrap</translation>
    </message>
    <message>
        <source>曲目の表にする</source>
        <translation>Track table</translation>
    </message>
    <message>
        <source>文字の流し方</source>
        <translation>Text flow</translation>
    </message>
    <message>
        <source>枠を埋める（はみ出しは切る）</source>
        <translation>Fill the frame (crop the rest)</translation>
    </message>
    <message>
        <source>全体を枠に収める</source>
        <translation>Fit the whole picture</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>中央</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>画像の合わせ方</source>
        <translation>Picture fit</translation>
    </message>
    <message>
        <source>横の位置</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>縦の位置</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>ラベルの画像</source>
        <translation>The label&apos;s picture</translation>
    </message>
    <message>
        <source>選ぶ...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>画像ファイル</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Line Colour</translation>
    </message>
    <message>
        <source>文字の色</source>
        <translation>Text Colour</translation>
    </message>
    <message>
        <source>画像 (*.jpg;*.jpeg;*.png)</source>
        <translation>Pictures (*.jpg;*.jpeg;*.png)</translation>
    </message>
</context>
<context>
    <name>ExitCheck</name>
    <message>
        <source>ファイルはまだ保存されていません．保存しますか？</source>
        <translation>The file has not been saved yet. Save it?</translation>
    </message>
    <message>
        <source>保存できませんでした</source>
        <translation>The file could not be saved.</translation>
    </message>
</context>
<context>
    <name>FileBytes</name>
    <message>
        <source>ファイルを読み込めませんでした．<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be read.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>KovrinaVer5のﾌｧｲﾙ(*.KVT)</source>
        <translation>Kovrina version 5 files (*.KVT)</translation>
    </message>
    <message>
        <source>KovrinaVer4のﾌｧｲﾙ(*.KVS)</source>
        <translation>Kovrina version 4 files (*.KVS)</translation>
    </message>
    <message>
        <source>Kovrinaのﾌｧｲﾙ(*.KVT)</source>
        <translation>Kovrina files (*.KVT)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>FileName バッファを変更しました．<byte value="xd"/>
ファイル名をもう一度指定して下さい．</source>
        <translation>The FileName buffer was changed.<byte value="xd"/>
Choose the file name again.</translation>
    </message>
    <message>
        <source>ファイルを開けませんでした．<byte value="xd"/>
%1<byte value="xd"/>
ファイル名に UTF-8 でない文字が含まれているため，このファイルを開けません．ファイル名を付け直してから開いて下さい．</source>
        <translation>The file could not be opened.<byte value="xd"/>
%1<byte value="xd"/>
Its name holds characters that are not UTF-8, so it cannot be opened. Rename the file, then open it.</translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした．<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The file could not be saved.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>次の文字はファイルに保存できません：<byte value="xd"/>
%1<byte value="xd"/>
「?」に置き換えて保存しますか？</source>
        <translation>These characters cannot be saved in the file:<byte value="xd"/>
%1<byte value="xd"/>
Save them as &quot;?&quot; instead?</translation>
    </message>
    <message>
        <source>新バージョン形式で保存します</source>
        <translation>The file will be saved in the new version&apos;s format.</translation>
    </message>
    <message>
        <source>ファイルはまだ保存されていません．読み込んでもよろしいですか？</source>
        <translation>The file has not been saved yet. Open another one anyway?</translation>
    </message>
    <message>
        <source>ファイルが見つかりません．<byte value="xd"/>
%1<byte value="xd"/>
最近使ったファイルの一覧から削除しました．</source>
        <translation>The file cannot be found.<byte value="xd"/>
%1<byte value="xd"/>
It was removed from the list of recent files.</translation>
    </message>
    <message>
        <source>ラベルファイルではありません．</source>
        <translation>This is not a label file.</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>ほか %1 件</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>FilePlaces</name>
    <message>
        <source>フォルダの代わりにファイルがあります．</source>
        <translation>There is a file where the folder should be.</translation>
    </message>
    <message>
        <source>フォルダに書き込めません．</source>
        <translation>The folder cannot be written to.</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした．</source>
        <translation>The settings file could not be saved.</translation>
    </message>
    <message>
        <source>エラーログを書き込めませんでした．</source>
        <translation>The error log could not be written.</translation>
    </message>
</context>
<context>
    <name>FontChooser</name>
    <message>
        <source>フォント</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>太字(&amp;B)</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>斜体(&amp;I)</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>フォント名(&amp;F):</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>サイズ(&amp;S):</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>（%1 ポイントまで）</source>
        <translation>(up to %1 points)</translation>
    </message>
</context>
<context>
    <name>GuardedFile</name>
    <message>
        <source>ほかのプログラムがこのファイルを書き込み中です．</source>
        <translation>Another program is writing this file.</translation>
    </message>
</context>
<context>
    <name>HelpCommand</name>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>Kovrina &amp;Help</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>%1 ヘルプ</source>
        <translation>%1 Help</translation>
    </message>
</context>
<context>
    <name>ImportNotes</name>
    <message>
        <source>長さの分からない曲が %1 曲あります</source>
        <translation>Tracks without a known length: %1</translation>
    </message>
    <message>
        <source>時間の「+」は，その曲の長さが足されていないことを示します．</source>
        <translation>The &quot;+&quot; of the time says that their lengths are not counted in it.</translation>
    </message>
    <message>
        <source>時間はその曲の長さを足さずに数えた値です．</source>
        <translation>The time is counted without their lengths.</translation>
    </message>
    <message>
        <source>%1分のMDに入りません（LP2 なら入ります）</source>
        <translation>Does not fit a %1-minute MD (fits in LP2)</translation>
    </message>
    <message>
        <source>%1分のMDに入りません（LP4 なら入ります）</source>
        <translation>Does not fit a %1-minute MD (fits in LP4)</translation>
    </message>
    <message>
        <source>%1分のMDに入りません（LP4 でも入りません）</source>
        <translation>Does not fit a %1-minute MD (not even in LP4)</translation>
    </message>
</context>
<context>
    <name>ImportProgressForm</name>
    <message>
        <source>曲目の読み込み</source>
        <translation>Import Track List</translation>
    </message>
    <message>
        <source>ファイルを読んでいます…</source>
        <translation>Reading the files…</translation>
    </message>
    <message>
        <source>ファイルを読んでいます… %1 / %2</source>
        <translation>Reading the files… %1 of %2</translation>
    </message>
    <message>
        <source>ジャケット画像を探しています…</source>
        <translation>Looking for the cover picture…</translation>
    </message>
</context>
<context>
    <name>InitPrinter</name>
    <message>
        <source>プリンタの設定</source>
        <translation>Printer Setup</translation>
    </message>
    <message>
        <source>印刷位置の調節</source>
        <translation>Print position</translation>
    </message>
    <message>
        <source>横方向</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>縦方向</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>印刷される十字線が，用紙の左上から横方向へ10mm，縦方向へ10mmになるよう，値を調節して下さい．</source>
        <translation>Adjust the values until the cross prints 10 mm from the paper&apos;s left and top edges.</translation>
    </message>
    <message>
        <source>十字線を印刷</source>
        <translation>&amp;Print cross</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>大きさの調節</source>
        <translation>Size Adjustment</translation>
    </message>
    <message>
        <source>横の定規(&amp;H)</source>
        <translation>&amp;Horizontal ruler</translation>
    </message>
    <message>
        <source>縦の定規(&amp;V)</source>
        <translation>&amp;Vertical ruler</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Set</translation>
    </message>
    <message>
        <source>戻す(&amp;R)</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>プリンタ：（選ばれていません）</source>
        <translation>Printer: (none chosen)</translation>
    </message>
    <message>
        <source>プリンタ：%1</source>
        <translation>Printer: %1</translation>
    </message>
    <message>
        <source>このプリンタだけの値にする(&amp;T)</source>
        <translation>Values for &amp;this printer only</translation>
    </message>
    <message>
        <source>倍率：横 %1，縦 %2．定規を印刷して長さを測り，入れて下さい．</source>
        <translation>Scales: horizontal %1, vertical %2. Print the rulers, measure their lengths and enter them.</translation>
    </message>
    <message>
        <source>定規の長さが 100 mm から離れすぎています．測り直して下さい．</source>
        <translation>The ruler length is too far from 100 mm. Measure again.</translation>
    </message>
</context>
<context>
    <name>LabelParts</name>
    <message>
        <source>面</source>
        <translation>face</translation>
    </message>
    <message>
        <source>背</source>
        <translation>spine</translation>
    </message>
    <message>
        <source>カード</source>
        <translation>card</translation>
    </message>
</context>
<context>
    <name>LabelRead</name>
    <message>
        <source>ファイルが見つかりません．</source>
        <translation>The file cannot be found.</translation>
    </message>
    <message>
        <source>名前が .KVT でも .KVS でも終わらないので，ラベルファイルとして読みません．</source>
        <translation>Its name ends in neither .KVT nor .KVS, so it is not read as a label file.</translation>
    </message>
    <message>
        <source>Kovrinaのファイルではありません．</source>
        <translation>This is not a Kovrina file.</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>次に起動したときから英語で表示します．<byte value="xd"/>
Kovrina will be in English the next time it starts.</source>
        <translation>Kovrina will be in English the next time it starts.<byte value="xd"/>
次に起動したときから英語で表示します．</translation>
    </message>
    <message>
        <source>次に起動したときから日本語で表示します．<byte value="xd"/>
Kovrina will be in Japanese the next time it starts.</source>
        <translation>Kovrina will be in Japanese the next time it starts.<byte value="xd"/>
次に起動したときから日本語で表示します．</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>新規</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新規作成(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>開く(&amp;O)</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>上書き保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>名前を付けて保存(&amp;A)</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>最近使ったファイル(&amp;R)</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>曲目の読み込み(&amp;I)...</source>
        <translation>&amp;Import Tracks...</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>切り取り(&amp;X)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;V)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>ラベルスタイル(&amp;Y)</source>
        <translation>Label St&amp;yle...</translation>
    </message>
    <message>
        <source>普通紙に印刷</source>
        <translation>Print on Plain &amp;Paper...</translation>
    </message>
    <message>
        <source>シールに印刷</source>
        <translation>Print on &amp;Sticker...</translation>
    </message>
    <message>
        <source>プリンタ設定</source>
        <translation>Printer Set&amp;up...</translation>
    </message>
    <message>
        <source>シートに印刷(&amp;T)</source>
        <translation>Print on Shee&amp;t...</translation>
    </message>
    <message>
        <source>スタイルの編集(&amp;E)...</source>
        <translation>&amp;Edit Styles...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;I)</source>
        <translation>&amp;About Kovrina</translation>
    </message>
    <message>
        <source>言語 / Language(&amp;L)</source>
        <translation>言語 / &amp;Language</translation>
    </message>
    <message>
        <source>（開いているラベル）</source>
        <translation>(open label)</translation>
    </message>
    <message>
        <source>（開いているラベル）%1</source>
        <translation>(open label) %1</translation>
    </message>
    <message>
        <source>ファイルはまだ保存されていません．よろしいですか？</source>
        <translation>The file has not been saved yet. Discard the changes?</translation>
    </message>
    <message>
        <source>印刷プレビュー(&amp;V)...</source>
        <translation>Print Pre&amp;view...</translation>
    </message>
    <message>
        <source>ヘルプをこのプログラムの中で開く(&amp;W)</source>
        <translation>Open Help in a Kovrina &amp;Window</translation>
    </message>
    <message>
        <source>ジャケット画像を選ぶ(&amp;J)...</source>
        <translation>Choose C&amp;over Picture...</translation>
    </message>
    <message>
        <source>ジャケット画像を貼り付ける(&amp;B)</source>
        <translation>Paste Cover Picture from Clip&amp;board</translation>
    </message>
    <message>
        <source>ジャケット画像を外す(&amp;R)</source>
        <translation>Remove Cover Pictur&amp;e</translation>
    </message>
    <message>
        <source>ジャケットの色を使う</source>
        <translation>Use the Cover&apos;s Colours</translation>
    </message>
</context>
<context>
    <name>MusicBrainzReply</name>
    <message>
        <source>サーバーの返事を読めませんでした．</source>
        <translation>The reply of the server could not be read.</translation>
    </message>
</context>
<context>
    <name>NetmdReader</name>
    <message>
        <source>MDデッキが応答しません．USB の接続を確かめ，デッキの電源を入れ直してからもう一度お試しください．</source>
        <translation>The MiniDisc deck does not answer. Check the USB connection, switch the deck off and on again, and try again.</translation>
    </message>
    <message>
        <source>MDデッキとの接続が切れました．USB で接続し直してからもう一度お試しください．</source>
        <translation>The connection to the MiniDisc deck was lost. Connect it over USB again and try again.</translation>
    </message>
    <message>
        <source>MDデッキの応答が途中で切れていました．もう一度お試しください．</source>
        <translation>An answer of the MiniDisc deck was cut short. Try again.</translation>
    </message>
    <message>
        <source>MDデッキにディスクが入っていません．ディスクを入れてからもう一度お試しください．</source>
        <translation>There is no disc in the MiniDisc deck. Insert a disc and try again.</translation>
    </message>
    <message>
        <source>MDデッキとのやり取りに失敗しました（%1）．</source>
        <translation>Talking to the MiniDisc deck failed (%1).</translation>
    </message>
    <message>
        <source>MDデッキが見つかりません．USB で接続して電源を入れてください．</source>
        <translation>No MiniDisc deck was found. Connect it over USB and switch it on.</translation>
    </message>
    <message>
        <source>MDデッキ（%1）を開く権限がありません．Kovrina のパッケージを入れると，ログインしている利用者がデッキを使えるようになります（udev の規則 60-kovrina-netmd.rules）．規則を入れたら，デッキを USB から抜いて挿し直してください．</source>
        <translation>You may not open the MiniDisc deck (%1). Installing the Kovrina package lets the logged-in user use the deck (the udev rule 60-kovrina-netmd.rules). Once the rule is installed, unplug the deck from USB and plug it in again.</translation>
    </message>
    <message>
        <source>MDデッキ（%1）は他のプログラムが使っています．そのプログラムを終えてからもう一度お試しください．</source>
        <translation>Another program is using the MiniDisc deck (%1). End that program and try again.</translation>
    </message>
    <message>
        <source>MDデッキ（%1）を開けませんでした（%2）．</source>
        <translation>The MiniDisc deck (%1) could not be opened (%2).</translation>
    </message>
</context>
<context>
    <name>OnlineClient</name>
    <message>
        <source>見つかりませんでした．</source>
        <translation>Nothing was found.</translation>
    </message>
    <message>
        <source>サーバーに接続できませんでした．ネットワークの接続を確かめて下さい．</source>
        <translation>Could not connect to the server. Check the network connection.</translation>
    </message>
    <message>
        <source>サーバーが時間内に応えませんでした．しばらくしてからもう一度お試し下さい．</source>
        <translation>The server did not answer in time. Please try again later.</translation>
    </message>
    <message>
        <source>サーバーが混み合っていて断られました．%1 秒ほど待ってからもう一度お試し下さい．</source>
        <translation>The server is busy and refused the request. Please wait about %1 seconds and try again.</translation>
    </message>
    <message>
        <source>サーバーが混み合っていて断られました．しばらくしてからもう一度お試し下さい．</source>
        <translation>The server is busy and refused the request. Please try again later.</translation>
    </message>
    <message>
        <source>サーバーが要求を断りました（HTTP %1）．</source>
        <translation>The server refused the request (HTTP %1).</translation>
    </message>
    <message>
        <source>サーバーの返事が大きすぎるため，読むのをやめました．</source>
        <translation>The reply of the server was too large and was not read.</translation>
    </message>
    <message>
        <source>サーバーの返事が途中で切れました．もう一度お試し下さい．</source>
        <translation>The reply of the server was cut short. Please try again.</translation>
    </message>
    <message>
        <source>中止しました．</source>
        <translation>Stopped.</translation>
    </message>
</context>
<context>
    <name>OnlineForm</name>
    <message>
        <source>オンラインで検索</source>
        <translation>Look Up Online</translation>
    </message>
    <message>
        <source>アルバム名，または MusicBrainz のリリース ID か URL</source>
        <translation>Album title, or a MusicBrainz release ID or URL</translation>
    </message>
    <message>
        <source>アーティスト(&amp;A)：</source>
        <translation>&amp;Artist:</translation>
    </message>
    <message>
        <source>アルバム(&amp;B)：</source>
        <translation>Al&amp;bum:</translation>
    </message>
    <message>
        <source>検索(&amp;S)</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>ディスク ID で検索(&amp;I)</source>
        <translation>By disc &amp;ID</translation>
    </message>
    <message>
        <source>中止(&amp;T)</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>アーティスト</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>国</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>形式</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>曲数</source>
        <translation>Tracks</translation>
    </message>
    <message>
        <source>出典</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>ディスク(&amp;M)：</source>
        <translation>&amp;Medium:</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>曲の長さが全部わかる CUE シートかディスクを読み込むと使えます．</source>
        <translation>Available once a CUE sheet or disc with every track length known has been read.</translation>
    </message>
    <message>
        <source>ディスク ID：%1</source>
        <translation>Disc ID: %1</translation>
    </message>
    <message>
        <source>アーティストかアルバムを入力して下さい．</source>
        <translation>Please enter an artist or an album.</translation>
    </message>
    <message>
        <source>検索しています…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>ディスク ID %1 を検索しています…</source>
        <translation>Looking up disc ID %1…</translation>
    </message>
    <message>
        <source>中止しました．</source>
        <translation>Stopped.</translation>
    </message>
    <message>
        <source>オンラインで検索できませんでした．</source>
        <translation>The online look-up failed.</translation>
    </message>
    <message>
        <source>見つかりませんでした．</source>
        <translation>Nothing was found.</translation>
    </message>
    <message>
        <source>%1 件見つかりました．選んで下さい．</source>
        <translation>%1 found. Please choose one.</translation>
    </message>
    <message>
        <source>曲目を読み込んでいます…</source>
        <translation>Loading the track list…</translation>
    </message>
    <message>
        <source>ディスク %1（%2，%3 曲）</source>
        <translation>Disc %1 (%2, %3 tracks)</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>すべてのディスク</source>
        <translation>All discs</translation>
    </message>
    <message>
        <source>「%1」：ディスクを選んで OK を押して下さい．</source>
        <translation>“%1”: choose the disc and press OK.</translation>
    </message>
    <message>
        <source>「%1」：OK を押すと曲目の読み込みに入ります．</source>
        <translation>“%1”: press OK to take it into the track import.</translation>
    </message>
    <message>
        <source>ジャケットなし</source>
        <translation>No cover</translation>
    </message>
    <message>
        <source>ジャケットを読めませんでした</source>
        <translation>The cover could not be read</translation>
    </message>
</context>
<context>
    <name>OnlineRelease</name>
    <message>
        <source>不明</source>
        <translation>unknown</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <source>ページ全体</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Ctrl＋ホイールで拡大・縮小，Ctrl＋0 でページ全体</source>
        <translation>Ctrl+wheel zooms in and out, Ctrl+0 shows the whole page</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>画像が大きすぎます（%1 バイト）．ラベルに入れられる画像は 16 MB までです．</source>
        <translation>The picture is too large (%1 bytes). A label can hold pictures of up to 16 MB.</translation>
    </message>
    <message>
        <source>JPEG または PNG の画像ではありません．</source>
        <translation>This is not a JPEG or PNG picture.</translation>
    </message>
    <message>
        <source>画像が壊れています（途中で切れています）．</source>
        <translation>The picture is damaged (it is cut off).</translation>
    </message>
    <message>
        <source>画像が壊れています（読み取れません）．</source>
        <translation>The picture is damaged (it cannot be read).</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>画像「%1」を使えません．<byte value="xd"/>
%2</source>
        <translation>The picture “%1” cannot be used.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>画像 (*.jpg;*.jpeg;*.png)</source>
        <translation>Pictures (*.jpg;*.jpeg;*.png)</translation>
    </message>
    <message>
        <source>クリップボードに画像がありません．</source>
        <translation>The clipboard holds no picture.</translation>
    </message>
    <message>
        <source>クリップボード</source>
        <translation>the clipboard</translation>
    </message>
    <message>
        <source>ラベルにジャケット画像がありません．</source>
        <translation>The label has no cover picture.</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>予期しないエラーが発生しました（エラー番号 %1）．<byte value="xd"/>
終了します．</source>
        <translation>An unexpected error occurred (error number %1).<byte value="xd"/>
Kovrina will now close.</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>印刷できませんでした．</source>
        <translation>Could not print.</translation>
    </message>
    <message>
        <source>印刷できませんでした．<byte value="xd"/>
%1</source>
        <translation>Could not print.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>PDF ファイル (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>PrintPreviewForm</name>
    <message>
        <source>印刷プレビュー</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>普通紙に印刷(&amp;N)</source>
        <translation>Pri&amp;nt on plain paper</translation>
    </message>
    <message>
        <source>シールに印刷(&amp;L)</source>
        <translation>Print on &amp;stickers</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>シール：1 ページ，調節した印刷位置 (%1, %2) で．</source>
        <translation>Stickers: one page, at the calibrated print position (%1, %2).</translation>
    </message>
    <message>
        <source>普通紙：1 部 1 ページ．部数は印刷ダイアログで選びます．</source>
        <translation>Plain paper: one page per copy. Choose the number of copies in the Print dialog.</translation>
    </message>
    <message>
        <source>表示(&amp;Z)：</source>
        <translation>&amp;Zoom:</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>印刷の部品を読み込めませんでした（%1）．</source>
        <translation>The printing part could not be loaded (%1).</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>名前が UTF-8 でないため一覧に表示できないファイルがあります：%1
これらを開くには，ファイル名を付け直して下さい．</source>
        <translation>Some files cannot be listed because their names are not UTF-8: %1
To open them, rename them first.</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>QtPrintDialog</name>
    <message>
        <source>ラベルの位置はプログラムが決めるので，変更できません．</source>
        <translation>Kovrina places the label itself, so this cannot be changed.</translation>
    </message>
</context>
<context>
    <name>QtPrinting</name>
    <message>
        <source>プリンタ「%1」が印刷を受け付けませんでした．</source>
        <translation>The printer &quot;%1&quot; did not accept the print job.</translation>
    </message>
    <message>
        <source>プリンタ「%1」で次のページを始められませんでした．</source>
        <translation>The printer &quot;%1&quot; could not start the next page.</translation>
    </message>
    <message>
        <source>出力するファイルの名前がありません．</source>
        <translation>No output file name was given.</translation>
    </message>
    <message>
        <source>ファイル「%1」に書き込めませんでした．</source>
        <translation>The file &quot;%1&quot; could not be written.</translation>
    </message>
    <message>
        <source>プリンタ「%1」を使えませんでした．</source>
        <translation>The printer &quot;%1&quot; could not be used.</translation>
    </message>
    <message>
        <source>既定のプリンタがありません．</source>
        <translation>There is no default printer.</translation>
    </message>
    <message>
        <source>そのような名前のプリンタはありません．</source>
        <translation>There is no printer of that name.</translation>
    </message>
    <message>
        <source>プリンタ「%1」には，この用紙（%2 × %3 mm）がありません．何も印刷していません．</source>
        <translation>The printer &quot;%1&quot; has no such paper (%2 × %3 mm). Nothing was printed.</translation>
    </message>
</context>
<context>
    <name>ReadingProgressForm</name>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>中止しています…</source>
        <translation>Stopping…</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>保存されていないラベルが残っています．復元しますか？</source>
        <translation>A label that was not saved was left behind. Do you want to restore it?</translation>
    </message>
    <message>
        <source>保存されていないラベル「%1」が残っています．復元しますか？</source>
        <translation>The label &quot;%1&quot; was not saved and was left behind. Do you want to restore it?</translation>
    </message>
</context>
<context>
    <name>SafeReplace</name>
    <message>
        <source>ファイルを開けませんでした．</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>通常のファイルではないので，書き込みません．</source>
        <translation>It is not a regular file, so it is not written.</translation>
    </message>
    <message>
        <source>書き込みに失敗しました．</source>
        <translation>Writing failed.</translation>
    </message>
    <message>
        <source>ファイルを作れませんでした．</source>
        <translation>The file could not be created.</translation>
    </message>
    <message>
        <source>保存先のフォルダがありません．</source>
        <translation>The folder to save in does not exist.</translation>
    </message>
    <message>
        <source>同じ名前のフォルダがあります．</source>
        <translation>A folder of the same name exists.</translation>
    </message>
    <message>
        <source>ファイルを置き換えられませんでした．</source>
        <translation>The file could not be replaced.</translation>
    </message>
    <message>
        <source>書き込みが禁止されたファイルなので，置き換えません．</source>
        <translation>The file is write-protected, so it is not replaced.</translation>
    </message>
</context>
<context>
    <name>SheetFile</name>
    <message>
        <source>%1 の %2 番目の値「%3」が数ではありません．</source>
        <translation>Value %2 of %1, &quot;%3&quot;, is not a number.</translation>
    </message>
    <message>
        <source>%1 が最初の SHEETNAME より前にあります．</source>
        <translation>%1 comes before the first SHEETNAME.</translation>
    </message>
    <message>
        <source>シートは %1 枚までです．ここから後は読みません．</source>
        <translation>There can be at most %1 sheets. The rest of the file is not read.</translation>
    </message>
    <message>
        <source>「%1」というキーはありません．</source>
        <translation>There is no key called &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>PAPER の幅と高さは 0 より大きくして下さい．</source>
        <translation>The width and height of PAPER must be greater than 0.</translation>
    </message>
    <message>
        <source>LABELS の列と行の数は 1 以上にして下さい．</source>
        <translation>LABELS needs at least 1 column and 1 row.</translation>
    </message>
    <message>
        <source>LABELS の幅と高さは 0 より大きくして下さい．</source>
        <translation>The width and height of LABELS must be greater than 0.</translation>
    </message>
    <message>
        <source>1 枚のシートの位置は %1 個までです．</source>
        <translation>A sheet can have at most %1 positions.</translation>
    </message>
    <message>
        <source>LABELS の位置が大きすぎます．</source>
        <translation>The positions of LABELS are too large.</translation>
    </message>
    <message>
        <source>シート定義ファイルではありません（最初の行が「%1」ではありません）．</source>
        <translation>This is not a sheet file (its first line is not &quot;%1&quot;).</translation>
    </message>
    <message>
        <source>シート定義ファイル (%1) を読み込めませんでした．<byte value="xd"/>
%2</source>
        <translation>The sheet file (%1) could not be read.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>シート定義ファイル (%1) に読めない行がありました．その行は使いません．</source>
        <translation>Some lines of the sheet file (%1) could not be read. They are not used.</translation>
    </message>
    <message>
        <source>%1 行目：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>ほかに %1 行．</source>
        <translation>And %1 more.</translation>
    </message>
    <message>
        <source>PAPER の幅と高さは %1 mm までです．</source>
        <translation>PAPER width and height go up to %1 mm.</translation>
    </message>
    <message>
        <source>シート「%1」にラベルの位置 (LABELS) がありません．</source>
        <translation>Sheet &quot;%1&quot; has no label positions (LABELS).</translation>
    </message>
    <message>
        <source>LABELS の並びが用紙からはみ出します．この並びは使いません．</source>
        <translation>The LABELS grid runs off the paper. This grid is not used.</translation>
    </message>
    <message>
        <source>LABELS の 9 番目の値「%1」はラベルの種類（FACE，SPINE，CARD）ではありません．</source>
        <translation>Value 9 of LABELS, &quot;%1&quot;, is not a kind of label (FACE, SPINE, CARD).</translation>
    </message>
    <message>
        <source>LABELS の切り取り線の長さは 0 から %1 にして下さい．</source>
        <translation>The cut mark length of LABELS must be 0 to %1.</translation>
    </message>
</context>
<context>
    <name>SheetForm</name>
    <message>
        <source>Kovrinaのﾌｧｲﾙ(*.KVT;*.KVS)</source>
        <translation>Kovrina files (*.KVT;*.KVS)</translation>
    </message>
    <message>
        <source>シートに印刷</source>
        <translation>Print on Sheets</translation>
    </message>
    <message>
        <source>シート(&amp;S)：</source>
        <translation>&amp;Sheet:</translation>
    </message>
    <message>
        <source>印刷するラベル（ドロップでも追加）</source>
        <translation>Labels to print (drop files to add)</translation>
    </message>
    <message>
        <source>追加(&amp;A)</source>
        <translation>&amp;Add...</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>下へ(&amp;W)</source>
        <translation>Do&amp;wn</translation>
    </message>
    <message>
        <source>枚数(&amp;N)：</source>
        <translation>Cou&amp;nt:</translation>
    </message>
    <message>
        <source>スタイル(&amp;Y)：</source>
        <translation>St&amp;yle:</translation>
    </message>
    <message>
        <source>各ラベルのスタイル</source>
        <translation>Each label&apos;s own style</translation>
    </message>
    <message>
        <source>枠も印刷(&amp;O)</source>
        <translation>Print the &amp;outlines too</translation>
    </message>
    <message>
        <source>印刷(&amp;P)</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>印刷されるページ</source>
        <translation>Pages to be printed</translation>
    </message>
    <message>
        <source>前(&amp;B)</source>
        <translation>Pre&amp;vious</translation>
    </message>
    <message>
        <source>次(&amp;X)</source>
        <translation>Ne&amp;xt</translation>
    </message>
    <message>
        <source>「%1」を加えられませんでした．<byte value="xd"/>
%2</source>
        <translation>&quot;%1&quot; could not be added.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>開始位置：%1（クリックで変更．灰色は使用済み）</source>
        <translation>Start position: %1 (click to change; grey ones are used)</translation>
    </message>
    <message>
        <source>0 / 0 ページ</source>
        <translation>Page 0 of 0</translation>
    </message>
    <message>
        <source>%1 / %2 ページ</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>「%1」を読み込めませんでした．何も印刷していません．<byte value="xd"/>
%2</source>
        <translation>&quot;%1&quot; could not be read. Nothing was printed.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>シート定義ファイル (%1) にシートがありません．</source>
        <translation>The sheet file (%1) holds no sheets.</translation>
    </message>
    <message>
        <source>%1．<byte value="xd"/>
このまま印刷しますか？</source>
        <translation>%1.<byte value="xd"/>
Print it as it is?</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>印刷するラベルの追加</source>
        <translation>Add Labels to Print</translation>
    </message>
    <message>
        <source>表示(&amp;Z)：</source>
        <translation>&amp;Zoom:</translation>
    </message>
</context>
<context>
    <name>SheetLabelFile</name>
    <message>
        <source>ファイルが見つかりません．</source>
        <translation>The file was not found.</translation>
    </message>
</context>
<context>
    <name>SheetPages</name>
    <message>
        <source>ラベル「%1」を描けませんでした．何も印刷していません．<byte value="xd"/>
%2</source>
        <translation>The label &quot;%1&quot; could not be drawn. Nothing was printed.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>「%1」は印刷できません．%2</source>
        <translation>&quot;%1&quot; cannot be printed. %2</translation>
    </message>
    <message>
        <source>「%1」のスタイルはこのシートに合わないため，スタイル「%2」で印刷します．</source>
        <translation>The style of &quot;%1&quot; does not fit this sheet: it is printed with the style &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>「%1」：%2．</source>
        <translation>&quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>ラベル「%1」はこのシートに印刷できません．何も印刷していません．<byte value="xd"/>
%2</source>
        <translation>The label &quot;%1&quot; cannot go on this sheet. Nothing was printed.<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>SheetPlan</name>
    <message>
        <source>このスタイルはシールより大きく，隣のシールにはみ出します</source>
        <translation>This style is larger than the sticker and runs onto the stickers beside it</translation>
    </message>
    <message>
        <source>スタイル「%1」：%2．</source>
        <translation>Style &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>スタイル「%1」の%2は，このシートの%2のシールと縦横が逆です．縦横の合うスタイルを選んで下さい．</source>
        <translation>The %2 of the style &quot;%1&quot; is turned against the %2 stickers of this sheet. Choose a style of their shape.</translation>
    </message>
    <message>
        <source>スタイル「%1」には，このシートのシール（%2）に印刷するものがありません．</source>
        <translation>The style &quot;%1&quot; has nothing to print on the stickers of this sheet (%2).</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>スタイル設定ファイル (%1) が見つかりません．<byte value="xd"/>
終了します．</source>
        <translation>The style file (%1) was not found.<byte value="xd"/>
Kovrina will now close.</translation>
    </message>
    <message>
        <source>あなたのスタイル設定ファイル (%1) を読み込めませんでした．<byte value="xd"/>
%2<byte value="xd"/>
インストールされているスタイル設定ファイルを使います．</source>
        <translation>Your style file (%1) could not be read.<byte value="xd"/>
%2<byte value="xd"/>
The installed style file is used instead.</translation>
    </message>
</context>
<context>
    <name>StyleEditModel</name>
    <message>
        <source>移動</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>大きさの変更</source>
        <translation>Resize</translation>
    </message>
    <message>
        <source>テキスト</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>最前面へ</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>最背面へ</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>値の変更</source>
        <translation>Change value</translation>
    </message>
</context>
<context>
    <name>StyleEditor</name>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>一つのスタイルに置ける図形と文字は %1 個までです．</source>
        <translation>A style can hold at most %1 shapes and texts.</translation>
    </message>
    <message>
        <source>線</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>四角</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>円</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>複製</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>最前面へ</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>最背面へ</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>普通紙</source>
        <translation>Plain paper</translation>
    </message>
    <message>
        <source>シール</source>
        <translation>Sticker</translation>
    </message>
    <message>
        <source>グリッドに合わせる</source>
        <translation>Snap to grid</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>スタイルの名前</source>
        <translation>Style name:</translation>
    </message>
    <message>
        <source>スタイルの削除</source>
        <translation>Delete Style</translation>
    </message>
    <message>
        <source>新しいスタイル</source>
        <translation>New style</translation>
    </message>
    <message>
        <source>スタイルの編集 - %1%2</source>
        <translation>Edit Style - %1%2</translation>
    </message>
    <message>
        <source>スタイル「%1」をスタイル定義ファイルから削除しますか？</source>
        <translation>Delete the style &quot;%1&quot; from the style file?</translation>
    </message>
    <message>
        <source>スタイルへの変更を保存しますか？</source>
        <translation>Save the changes to the style?</translation>
    </message>
    <message>
        <source>アルバムのタイトル</source>
        <translation>Album title</translation>
    </message>
    <message>
        <source>サブタイトル</source>
        <translation>Sub title</translation>
    </message>
    <message>
        <source>アーティスト</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>01 一曲目<byte value="xd"/>
02 二曲目<byte value="xd"/>
03 三曲目</source>
        <translation>01 First track<byte value="xd"/>
02 Second track<byte value="xd"/>
03 Third track</translation>
    </message>
    <message>
        <source>04 四曲目<byte value="xd"/>
05 五曲目</source>
        <translation>04 Fourth track<byte value="xd"/>
05 Fifth track</translation>
    </message>
    <message>
        <source>06 六曲目</source>
        <translation>06 Sixth track</translation>
    </message>
    <message>
        <source>%1 のコピー</source>
        <translation>Copy of %1</translation>
    </message>
    <message>
        <source>スタイルの編集</source>
        <translation>Edit Style</translation>
    </message>
    <message>
        <source>編集するスタイルを選んで下さい．</source>
        <translation>Choose the style to edit.</translation>
    </message>
    <message>
        <source>（新しい空のスタイル）</source>
        <translation>(new empty style)</translation>
    </message>
    <message>
        <source>選んだスタイルをもとに新しいスタイルを作る</source>
        <translation>Make a new style based on the chosen one</translation>
    </message>
    <message>
        <source>表示と保存</source>
        <translation>View and Save</translation>
    </message>
    <message>
        <source>画像</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>StyleForm</name>
    <message>
        <source>スタイル</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>テンプレート</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>フォント設定</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>印刷サンプル</source>
        <translation>Print sample</translation>
    </message>
    <message>
        <source>表示倍率</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>OK(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&lt;no changed&gt;</source>
        <translation>&lt;No change&gt;</translation>
    </message>
    <message>
        <source>フォントを選べませんでした（エラー番号 %1）．</source>
        <translation>The font could not be chosen (error number %1).</translation>
    </message>
</context>
<context>
    <name>StyleLibrary</name>
    <message>
        <source>スタイル定義ファイルではありません（最初の行が「%1」ではありません）．</source>
        <translation>This is not a style definition file (its first line is not &quot;%1&quot;).</translation>
    </message>
</context>
<context>
    <name>StyleWriter</name>
    <message>
        <source>「|」は書けません．</source>
        <translation>&quot;|&quot; cannot be written.</translation>
    </message>
    <message>
        <source>改行（CR）は書けません．</source>
        <translation>A line break (CR) cannot be written.</translation>
    </message>
    <message>
        <source>前後の空白は読み込むときに取り除かれます．</source>
        <translation>Spaces at the start and end are removed when the file is read.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>ディスクに空きがありません</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>ディスクの使用量の上限を超えました</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>アクセスが許可されていません</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <source>操作が許可されていません</source>
        <translation>the operation is not permitted</translation>
    </message>
    <message>
        <source>読み取り専用のファイルシステムです</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ファイルまたはフォルダがありません</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>パスの途中にフォルダでないものがあります</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>フォルダです</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>パスまたはファイル名が長すぎます</source>
        <translation>the path or file name is too long</translation>
    </message>
    <message>
        <source>シンボリックリンクが多すぎるか，循環しています</source>
        <translation>too many symbolic links, or a loop of them</translation>
    </message>
    <message>
        <source>入出力エラーです</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>使用中です</source>
        <translation>it is in use</translation>
    </message>
    <message>
        <source>実行中のプログラムのファイルです</source>
        <translation>it is the file of a running program</translation>
    </message>
    <message>
        <source>同じ名前のものがあります</source>
        <translation>something of the same name exists</translation>
    </message>
    <message>
        <source>別のファイルシステムには移せません</source>
        <translation>it cannot be moved to another file system</translation>
    </message>
    <message>
        <source>開いているファイルが多すぎます</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>メモリが足りません</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>割り込まれました</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>今は使えません</source>
        <translation>not available now</translation>
    </message>
    <message>
        <source>装置がありません</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>この操作はできません</source>
        <translation>the operation is not possible</translation>
    </message>
    <message>
        <source>このファイルシステムではできない操作です</source>
        <translation>the file system does not support the operation</translation>
    </message>
    <message>
        <source>ネットワーク上のファイルが古くなりました</source>
        <translation>the network file is stale</translation>
    </message>
    <message>
        <source>システムのエラー %1：%2</source>
        <translation>system error %1: %2</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>TestPage</name>
    <message>
        <source>この十字線が，用紙の左上から横方向へ10mm，</source>
        <translation>Adjust the position so that this cross lands 10 mm across</translation>
    </message>
    <message>
        <source>縦方向へ10mmの位置にくるように調節して下さい．</source>
        <translation>and 10 mm down from the top left corner of the paper.</translation>
    </message>
</context>
<context>
    <name>TrackForm</name>
    <message>
        <source>曲目の読み込み</source>
        <translation>Import Track List</translation>
    </message>
    <message>
        <source>曲目のファイル (CUE シート，音声，テキスト)</source>
        <translation>Track lists (CUE sheets, audio, text)</translation>
    </message>
    <message>
        <source>CUE シート (*.cue)</source>
        <translation>CUE sheets (*.cue)</translation>
    </message>
    <message>
        <source>音声ファイル</source>
        <translation>Audio files</translation>
    </message>
    <message>
        <source>テキスト (*.txt)</source>
        <translation>Text (*.txt)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>（そのまま）</source>
        <translation>(unchanged)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>読み込み元</source>
        <translation>Read from</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)...</source>
        <translation>&amp;Files...</translation>
    </message>
    <message>
        <source>フォルダ(&amp;D)...</source>
        <translation>Fol&amp;der...</translation>
    </message>
    <message>
        <source>または曲目を 1 行に 1 曲で貼り付け(&amp;T)：</source>
        <translation>Or paste the &amp;tracks, one per line:</translation>
    </message>
    <message>
        <source>01 タイトル 3:45</source>
        <translation>01 Title 3:45</translation>
    </message>
    <message>
        <source>ラベルに入るテキスト</source>
        <translation>Texts for the label</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artist</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>曲の長さを付ける(&amp;L)</source>
        <translation>Add track &amp;lengths</translation>
    </message>
    <message>
        <source>1 列目から順に埋める(&amp;C)</source>
        <translation>Fill &amp;columns in order</translation>
    </message>
    <message>
        <source> 曲まで</source>
        <translation> tracks</translation>
    </message>
    <message>
        <source>1 列に(&amp;N)</source>
        <translation>Per colum&amp;n, up to</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>次のファイルを読み込めませんでした．</source>
        <translation>These files could not be read:</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>貼り付けた曲目</source>
        <translation>Pasted track list</translation>
    </message>
    <message>
        <source>%1 曲</source>
        <translation>Tracks: %1</translation>
    </message>
    <message>
        <source>音声ファイルでない %1 個のファイルを飛ばしました．</source>
        <translation>Files skipped as not audio: %1.</translation>
    </message>
    <message>
        <source>&#x3000;</source>
        <translation>  </translation>
    </message>
    <message>
        <source>オンラインで検索…</source>
        <translation>Look up online…</translation>
    </message>
    <message>
        <source>MDデッキから(&amp;M)</source>
        <translation>From &amp;MiniDisc deck</translation>
    </message>
    <message>
        <source>SubTitle</source>
        <translation>SubTitle</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>見出し行</source>
        <translation>Heading lines</translation>
    </message>
    <message>
        <source>サブタイトル</source>
        <translation>SubTitle</translation>
    </message>
    <message>
        <source>使わない</source>
        <translation>Not used</translation>
    </message>
    <message>
        <source>グループ(&amp;G)：</source>
        <translation>&amp;Groups:</translation>
    </message>
    <message>
        <source>MDデッキのディスク</source>
        <translation>The disc in the MiniDisc deck</translation>
    </message>
    <message>
        <source>長さの分からない曲を時間の「+」で示す(&amp;U)</source>
        <translation>Mark unknown lengths with &quot;+&quot; in the time (&amp;U)</translation>
    </message>
    <message>
        <source>ラベルに使う(&amp;J)</source>
        <translation>&amp;Keep for the label</translation>
    </message>
    <message>
        <source>%1 曲のうち %2 曲はラベルのスタイルに入りません（「%3」と印刷されます）．</source>
        <translation>%2 of the %1 tracks do not fit the label&apos;s style (it prints &quot;%3&quot;).</translation>
    </message>
    <message>
        <source>使えない画像：%1</source>
        <translation>Picture not used: %1</translation>
    </message>
    <message>
        <source>」「</source>
        <translation>&quot;, &quot;</translation>
    </message>
</context>
<context>
    <name>TrackReaders</name>
    <message>
        <source>曲目を読む部品を読み込めませんでした（%1）．</source>
        <translation>The part that reads track lists could not be loaded (%1).</translation>
    </message>
</context>
<context>
    <name>TrackSources</name>
    <message>
        <source>曲目が 1 行もありません．</source>
        <translation>There are no tracks in it.</translation>
    </message>
</context>
<context>
    <name>UserStyleLibrary</name>
    <message>
        <source>スタイル定義ファイルではありません．<byte value="xd"/>
%1</source>
        <translation>This is not a style file.<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>スタイルは %1 個までです．</source>
        <translation>There can be at most %1 styles.</translation>
    </message>
    <message>
        <source>スタイル定義ファイルを保存できませんでした．<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation>The style file could not be saved.<byte value="xd"/>
%1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>スタイル定義ファイルは，読み込んだあとでほかのプログラム（もう一つの Kovrina など）が保存しています．<byte value="xd"/>
%1<byte value="xd"/>
今のファイルにこの変更を加えて保存しますか？ ほかで保存された内容はそのまま残ります．</source>
        <translation>Another program (another Kovrina, say) saved the style file after it was read.<byte value="xd"/>
%1<byte value="xd"/>
Make this change to the file as it is now and save it? What the other program saved stays.</translation>
    </message>
</context>
<context>
    <name>VerInfo</name>
    <message>
        <source>%1 [バージョン情報]</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>作者</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>アプリケーションの詳細情報</source>
        <translation>Application details</translation>
    </message>
    <message>
        <source>EXEファイル名</source>
        <translation>Program file</translation>
    </message>
    <message>
        <source>現在のパス</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>バージョン</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>著作権</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Ok(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
