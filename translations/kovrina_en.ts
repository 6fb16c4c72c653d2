<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AudioFiles</name>
    <message>
        <source>ファイルが見つかりません．</source>
        <translation>The file was not found.</translation>
    </message>
    <message>
        <source>フォルダを読めません．</source>
        <translation>The folder cannot be read.</translation>
    </message>
    <message>
        <source>フォルダのファイルが多すぎます（%1 個まで）．</source>
        <translation>The folder holds too many files (at most %1).</translation>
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
</context>
</TS>
