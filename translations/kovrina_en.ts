<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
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
        <translation type="unfinished"></translation>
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
</TS>
