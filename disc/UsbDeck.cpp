// The deck on the bus, through libusb-1.0.
#include "disc/NetmdTransport.h"

#include <libusb.h>

#include <algorithm>

namespace {

// The number is used to claim and to release. Both control transfers pass a literal 0 as index,
// which for a request to an interface is the interface number, so a change here has to reach those
// calls too.
constexpr int DeckInterface = 0;
// Vendor requests to the interface: 0xc1 in, 0x41 out.
constexpr uint8_t VendorIn = static_cast<uint8_t>(LIBUSB_ENDPOINT_IN) | static_cast<uint8_t>(LIBUSB_REQUEST_TYPE_VENDOR) |
                             static_cast<uint8_t>(LIBUSB_RECIPIENT_INTERFACE);
constexpr uint8_t VendorOut = static_cast<uint8_t>(LIBUSB_ENDPOINT_OUT) | static_cast<uint8_t>(LIBUSB_REQUEST_TYPE_VENDOR) |
                              static_cast<uint8_t>(LIBUSB_RECIPIENT_INTERFACE);

// libusb returns the byte count on success, so 0 is Done as well. Of the negative codes, a timeout
// and a lost device keep outcomes of their own; LIBUSB_ERROR_PIPE, say, becomes Failed, with its
// name in Detail.
UsbTransfer Outcome(int result)
{
    UsbTransfer transfer;
    if (result >= 0) {
        transfer.Outcome = UsbOutcome::Done;
        return transfer;
    }
    transfer.Detail = QString::fromLatin1(libusb_error_name(result));
    switch (result) {
    case LIBUSB_ERROR_TIMEOUT: transfer.Outcome = UsbOutcome::TimedOut; break;
    case LIBUSB_ERROR_NO_DEVICE: transfer.Outcome = UsbOutcome::Gone; break;
    default: transfer.Outcome = UsbOutcome::Failed; break;
    }
    return transfer;
}

class UsbTransport final : public NetmdTransport {
public:
    // Takes over both pointers. The handle must be open and its interface claimed already, since
    // the destructor releases, closes and exits without asking.
    UsbTransport(libusb_context* context, libusb_device_handle* handle) : context_(context), handle_(handle) {}
    ~UsbTransport() override
    {
        // The order is fixed: the interface is released through the open handle, and the handle
        // must be closed before its context ends.
        libusb_release_interface(handle_, DeckInterface);
        libusb_close(handle_);
        libusb_exit(context_);
    }
    UsbTransport(const UsbTransport&) = delete;
    UsbTransport& operator=(const UsbTransport&) = delete;

    UsbTransfer ControlIn(unsigned char request, int length, int timeoutMs) override
    {
        // The length field of a control request has 16 bits: 70000 asks for 65535 bytes, and a
        // negative length for none.
        QByteArray bytes(std::clamp(length, 0, 0xffff), '\0');
        const int result = libusb_control_transfer(handle_, VendorIn, request, 0, 0, reinterpret_cast<unsigned char*>(bytes.data()),
                                                   static_cast<uint16_t>(bytes.size()), static_cast<unsigned>(timeoutMs));
        UsbTransfer transfer = Outcome(result);
        // A deck may answer with less than was asked for. With 3 bytes received into a buffer of
        // 255, only those 3 are handed on, not the zeros behind them.
        if (transfer.Ok())
            transfer.Bytes = bytes.left(result);
        return transfer;
    }

    UsbTransfer ControlOut(unsigned char request, const QByteArray& data, int timeoutMs) override
    {
        // libusb wants a pointer to writable bytes even for sending; data() on this copy leaves
        // the caller's array alone.
        QByteArray bytes = data;
        const int result = libusb_control_transfer(handle_, VendorOut, request, 0, 0, reinterpret_cast<unsigned char*>(bytes.data()),
                                                   static_cast<uint16_t>(bytes.size()), static_cast<unsigned>(timeoutMs));
        return Outcome(result);
    }

private:
    libusb_context* context_;
    libusb_device_handle* handle_;
};

QString DeckName(const libusb_device_descriptor& descriptor, libusb_device_handle* handle)
{
    // Four hex digits each, padded with zeros: vendor 0x12a and product 0x7 give "012a:0007". The
    // product's own name goes in front when the device is open and tells one.
    QString name = QStringLiteral("%1:%2").arg(descriptor.idVendor, 4, 16, QLatin1Char('0')).arg(descriptor.idProduct, 4, 16, QLatin1Char('0'));
    unsigned char product[128] = {};
    if (handle && descriptor.iProduct != 0 &&
        libusb_get_string_descriptor_ascii(handle, descriptor.iProduct, product, sizeof product - 1) > 0)
        name = QString::fromLatin1(reinterpret_cast<const char*>(product)) + QLatin1Char(' ') + name;
    return name;
}

}  // namespace

DeckOpening OpenUsbDeck()
{
    DeckOpening opening;
    libusb_context* context = nullptr;
    // Without a context there is nothing to free, so this is the one early return.
    if (const int result = libusb_init(&context); result < 0) {
        opening.Fault = DeckOpenFault::Failed;
        opening.DeckName = QStringLiteral("USB");
        opening.Detail = QString::fromLatin1(libusb_error_name(result));
        return opening;
    }
    libusb_device** devices = nullptr;
    const ssize_t count = libusb_get_device_list(context, &devices);
    // Of several decks the first that opens is read; the fault kept is that of the last that
    // did not, when none did.
    for (ssize_t i = 0; i < count && !opening.Transport; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(devices[i], &descriptor) < 0 || !IsKnownDeck(descriptor.idVendor, descriptor.idProduct))
            continue;
        libusb_device_handle* handle = nullptr;
        const int opened = libusb_open(devices[i], &handle);
        opening.DeckName = DeckName(descriptor, opened == 0 ? handle : nullptr);
        if (opened < 0) {
            opening.Fault = opened == LIBUSB_ERROR_ACCESS ? DeckOpenFault::NoAccess : DeckOpenFault::Failed;
            opening.Detail = QString::fromLatin1(libusb_error_name(opened));
            continue;
        }
        // Where the system bound a driver of its own to the interface, libusb lends it to us.
        libusb_set_auto_detach_kernel_driver(handle, 1);
        const int claimed = libusb_claim_interface(handle, DeckInterface);
        if (claimed < 0) {
            opening.Fault = claimed == LIBUSB_ERROR_BUSY     ? DeckOpenFault::Busy
                            : claimed == LIBUSB_ERROR_ACCESS ? DeckOpenFault::NoAccess
                                                             : DeckOpenFault::Failed;
            opening.Detail = QString::fromLatin1(libusb_error_name(claimed));
            libusb_close(handle);
            continue;
        }
        opening.Fault = DeckOpenFault::None;
        // From here the transport owns context and handle, and the filled pointer ends the loop.
        opening.Transport = std::make_unique<UsbTransport>(context, handle);
    }
    // Also drops the list's references to the devices; an open handle holds its own, so the chosen
    // deck stays usable.
    if (count >= 0)
        libusb_free_device_list(devices, 1);
    if (!opening.Transport)
        libusb_exit(context);
    return opening;
}
