// A stand-in for libusb-1.0 that other programs load in its place (LD_PRELOAD): one NetMD deck
// whose answers are the recorded exchanges of a real one. The tests run Debian's netmdcli over
// it to compare what that tool prints with what our own reader gets from the same exchanges.
//
// FAKE_LIBUSB_CAPTURE names the exchanges file ("index command-hex reply-hex" lines) and
// FAKE_LIBUSB_PACKETS the window of packet indexes ("FIRST-LAST", LAST may be empty) that holds
// one state of the disc. Each command gets the last reply recorded for the same bytes in the
// window; a command the deck was never asked in that window is answered "rejected" (status
// 0x0a before the command's own bytes, as the deck itself answers what it refuses).
// Commands without a recorded reply are listed on stderr when FAKE_LIBUSB_TRACE is set; every
// command asked is added to the file FAKE_LIBUSB_ASKED names, when it is set.
#include <libusb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// The deck the capture was taken from reports these identifiers.
constexpr uint16_t DeckVendor = 0x054c;
constexpr uint16_t DeckProduct = 0x00c8;

Bytes FromHex(const std::string& hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(const Bytes& bytes)
{
    std::string hex;
    char two[3];
    for (unsigned char b : bytes) {
        std::snprintf(two, sizeof two, "%02x", b);
        hex += two;
    }
    return hex;
}

struct Deck {
    std::map<Bytes, Bytes> replies;   // the window's
    std::map<Bytes, Bytes> anywhere;  // the whole capture's, for what does not change
    Bytes pending;
    bool loaded = false;

    void Load()
    {
        if (loaded)
            return;
        loaded = true;
        const char* path = std::getenv("FAKE_LIBUSB_CAPTURE");
        const char* window = std::getenv("FAKE_LIBUSB_PACKETS");
        long first = 0;
        long last = -1;
        if (window) {
            first = std::strtol(window, nullptr, 10);
            const char* dash = std::strchr(window, '-');
            if (dash && dash[1])
                last = std::strtol(dash + 1, nullptr, 10);
        }
        std::ifstream in(path ? path : "");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            long index = 0;
            std::string command, reply;
            if (!(fields >> index >> command >> reply))
                continue;
            anywhere[FromHex(command)] = FromHex(reply);
            if (index < first || (last >= 0 && index > last))
                continue;
            replies[FromHex(command)] = FromHex(reply);
        }
    }

    void Command(const unsigned char* data, int length)
    {
        Load();
        const Bytes command(data, data + length);
        if (const char* asked = std::getenv("FAKE_LIBUSB_ASKED")) {
            std::ofstream out(asked, std::ios::app);
            out << ToHex(command) << '\n';
        }
        const auto found = replies.find(command);
        if (found != replies.end()) {
            pending = found->second;
            return;
        }
        if (std::getenv("FAKE_LIBUSB_TRACE"))
            std::fprintf(stderr, "fake libusb: no reply recorded for %s\n", ToHex(command).c_str());
        pending = command;
        if (!pending.empty())
            pending[0] = 0x0a;
    }
};

Deck deck;
int contextTag;
int deviceTag;
int handleTag;

}  // namespace

extern "C" {

int libusb_init(libusb_context** context)
{
    if (context)
        *context = reinterpret_cast<libusb_context*>(&contextTag);
    return 0;
}

void libusb_exit(libusb_context*) {}

ssize_t libusb_get_device_list(libusb_context*, libusb_device*** list)
{
    static libusb_device* devices[2] = {reinterpret_cast<libusb_device*>(&deviceTag), nullptr};
    *list = devices;
    return 1;
}

void libusb_free_device_list(libusb_device**, int) {}

int libusb_get_device_descriptor(libusb_device*, struct libusb_device_descriptor* descriptor)
{
    std::memset(descriptor, 0, sizeof *descriptor);
    descriptor->bLength = LIBUSB_DT_DEVICE_SIZE;
    descriptor->bDescriptorType = LIBUSB_DT_DEVICE;
    descriptor->idVendor = DeckVendor;
    descriptor->idProduct = DeckProduct;
    descriptor->iProduct = 2;
    descriptor->bNumConfigurations = 1;
    return 0;
}

int libusb_open(libusb_device*, libusb_device_handle** handle)
{
    *handle = reinterpret_cast<libusb_device_handle*>(&handleTag);
    return 0;
}

void libusb_close(libusb_device_handle*) {}
int libusb_claim_interface(libusb_device_handle*, int) { return 0; }
int libusb_release_interface(libusb_device_handle*, int) { return 0; }

// The product's name: the capture holds no descriptors, but the deck names itself in its
// answer to the unit-information command (the text after the last control byte), and that is
// the name its descriptor carries.
int libusb_get_string_descriptor_ascii(libusb_device_handle*, uint8_t, unsigned char* data, int length)
{
    deck.Load();
    const auto found = deck.anywhere.find(FromHex("00180900ff0000000000"));
    if (length <= 0)
        return LIBUSB_ERROR_NOT_SUPPORTED;
    if (found == deck.anywhere.end()) {
        // A deck built by a test has no such answer: the stand-in names itself.
        const char name[] = "Test deck";
        const int n = std::min(static_cast<int>(sizeof name) - 1, length - 1);
        std::memcpy(data, name, static_cast<std::size_t>(n));
        data[n] = 0;
        return n;
    }
    const Bytes& reply = found->second;
    std::size_t start = reply.size();
    while (start > 0 && reply[start - 1] >= 0x20 && reply[start - 1] < 0x7f)
        --start;
    const int n = std::min(static_cast<int>(reply.size() - start), length - 1);
    std::memcpy(data, reply.data() + start, static_cast<std::size_t>(n));
    data[n] = 0;
    return n;
}

int libusb_bulk_transfer(libusb_device_handle*, unsigned char, unsigned char*, int, int* transferred, unsigned int)
{
    if (transferred)
        *transferred = 0;
    return LIBUSB_ERROR_NOT_SUPPORTED;
}

int libusb_control_transfer(libusb_device_handle*, uint8_t requestType, uint8_t request, uint16_t, uint16_t,
                            unsigned char* data, uint16_t length, unsigned int)
{
    if (requestType == 0x41 && request == 0x80) {
        deck.Command(data, length);
        return length;
    }
    if (requestType == 0xc1 && request == 0x01) {
        // The poll: byte 2 is the length of the reply waiting.
        unsigned char poll[4] = {0x01, 0x81, static_cast<unsigned char>(deck.pending.size()), 0x00};
        const int n = length < 4 ? length : 4;
        std::memcpy(data, poll, static_cast<std::size_t>(n));
        return n;
    }
    if (requestType == 0xc1 && request == 0x81) {
        const int n = static_cast<int>(deck.pending.size()) < length ? static_cast<int>(deck.pending.size()) : length;
        std::memcpy(data, deck.pending.data(), static_cast<std::size_t>(n));
        deck.pending.clear();
        return n;
    }
    return LIBUSB_ERROR_NOT_SUPPORTED;
}

}  // extern "C"
