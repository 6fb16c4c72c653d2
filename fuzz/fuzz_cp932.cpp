// Code page 932 both ways on any bytes. Decoding never reads past the bytes and gives at most
// one character per byte; what decodes cleanly encodes without a replacement and decodes back
// to the same text; any text encodes to bytes that decode cleanly.
#include "fuzz/FuzzSupport.h"

#include "core/Cp932.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    bool ok = false;
    const QString text = DecodeCp932(bytes, &ok);
    FUZZ_CHECK(text.size() <= bytes.size(), "more characters than bytes");
    FUZZ_CHECK(ok || text.contains(QChar(QChar::ReplacementCharacter)), "an error without a mark");
    if (ok) {
        const Cp932Encoding encoded = EncodeCp932(text);
        FUZZ_CHECK(encoded.Unmappable.isEmpty(), "a decoded text does not encode");
        bool again = false;
        FUZZ_CHECK(DecodeCp932(encoded.Bytes, &again) == text && again, "a decoded text does not come back");
    }

    // The same bytes as UTF-16: any text, lone surrogates included.
    QString any(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(any.data(), data, size / 2 * 2);
    const Cp932Encoding encoded = EncodeCp932(any);
    bool clean = false;
    const QString back = DecodeCp932(encoded.Bytes, &clean);
    FUZZ_CHECK(clean, "an encoded text does not decode cleanly");
    FUZZ_CHECK(encoded.Unmappable.isEmpty() == !encoded.Bytes.contains('?') || any.contains(u'?'),
               "a replacement without its character listed");
    FUZZ_CHECK(back.size() <= any.size(), "encoding added characters");
    return 0;
}
