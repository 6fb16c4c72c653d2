<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
</context>
<context>
    <name>EditorPanel</name>
    <message>
        <source>スタイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだ図形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>斜体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コメント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォント</source>
        <translation type="unfinished">Font</translation>
    </message>
    <message>
        <source>フォントの変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コメントの変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通紙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>印刷する紙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字の高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイルの大きさ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字サイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制限なし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字枠の幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字枠の高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（一つ選んで下さい）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円・円弧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心 X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心 Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径</source>
        <translation type="unfinished"></translation>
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
        <source>印刷プレビュー</source>
        <translation>Print Pre&amp;view...</translation>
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
    <name>QObject</name>
    <message>
        <source>スタイルに従う</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オフ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アルバムのタイトル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サブタイトル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アーティスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一曲目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二曲目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三曲目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四曲目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五曲目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六曲目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 のコピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイルの編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集するスタイルを選んで下さい．</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（新しい空のスタイル）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選んだスタイルをもとに新しいスタイルを作る</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイル定義ファイルではありません．<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイルは %1 個までです．</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイル定義ファイルを保存できませんでした．<byte value="xd"/>
%1<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>Startup</name>
    <message>
        <source>スタイル設定ファイル (%1) が見つかりません．<byte value="xd"/>
終了します．</source>
        <translation>The style file (%1) was not found.<byte value="xd"/>
Kovrina will now close.</translation>
    </message>
</context>
<context>
    <name>StyleEditModel</name>
    <message>
        <source>移動</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大きさの変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>テキスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最前面へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最背面へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>値の変更</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyleEditor</name>
    <message>
        <source>編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一つのスタイルに置ける図形と文字は %1 個までです．</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>円</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>複製</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最前面へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最背面へ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通紙</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グリッドに合わせる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前の変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイルの名前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイルの削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しいスタイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイルの編集 - %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイル「%1」をスタイル定義ファイルから削除しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>スタイルへの変更を保存しますか？</source>
        <translation type="unfinished"></translation>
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
</context>
</TS>
