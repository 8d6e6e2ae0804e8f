// A pointer device for a headless wlroots compositor (sway), which has no
// input devices of its own, driven line by line from standard input:
//
//   to X Y      move the pointer to output pixel (X, Y)
//   by DX DY    move it by (DX, DY) pixels, as a mouse does
//   press       press the left button
//   release     release it
//
// Each line is answered with "ok" once the compositor has handled it. The
// compositor takes these as the input of a real device: its own moves and
// grabs (a window moved by its title) follow them, which its "seat - cursor"
// commands do not. Prints "ready" once the device exists; ends at the end of
// input.
//
// The compositor's virtual-pointer interface (zwlr_virtual_pointer_manager_v1)
// is declared by hand, as Debian ships no description of it to generate
// code from.

#include <wayland-client.h>

#include <linux/input-event-codes.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {

const wl_interface* kNoTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr};

// The device's requests, in the order that gives their opcodes.
enum PointerRequest : uint32_t { kMotion = 0, kMotionAbsolute = 1, kButton = 2, kFrame = 4, kDestroy = 8 };
const wl_message kPointerRequests[] = {
    {"motion", "uff", kNoTypes},
    {"motion_absolute", "uuuuu", kNoTypes},
    {"button", "uuu", kNoTypes},
    {"axis", "uuf", kNoTypes},
    {"frame", "", kNoTypes},
    {"axis_source", "u", kNoTypes},
    {"axis_stop", "uu", kNoTypes},
    {"axis_discrete", "uufi", kNoTypes},
    {"destroy", "", kNoTypes},
};

const wl_interface kPointerInterface = {
    "zwlr_virtual_pointer_v1", 1, 9, kPointerRequests, 0, nullptr,
};

const wl_interface* kCreateTypes[] = {&wl_seat_interface, &kPointerInterface};

const wl_message kManagerRequests[] = {
    {"create_virtual_pointer", "?on", kCreateTypes},
};

const wl_interface kManagerInterface = {
    "zwlr_virtual_pointer_manager_v1", 1, 1, kManagerRequests, 0, nullptr,
};

struct Globals {
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (!globals->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (!globals->manager && std::strcmp(interface, kManagerInterface.name) == 0)
        globals->manager = static_cast<wl_proxy*>(wl_registry_bind(registry, name, &kManagerInterface, 1));
}

void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

uint32_t Now() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// One line of input sent to the compositor; false for a line it does not know.
bool Send(wl_proxy* pointer, const std::string& line, int outputWidth, int outputHeight) {
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    int x = 0;
    int y = 0;
    if (verb == "to" && words >> x >> y && x >= 0 && y >= 0 && x <= outputWidth && y <= outputHeight)
        wl_proxy_marshal(pointer, kMotionAbsolute, Now(), uint32_t(x), uint32_t(y), uint32_t(outputWidth),
                         uint32_t(outputHeight));
    else if (verb == "by" && words >> x >> y)
        wl_proxy_marshal(pointer, kMotion, Now(), wl_fixed_from_int(x), wl_fixed_from_int(y));
    else if (verb == "press" || verb == "release")
        wl_proxy_marshal(pointer, kButton, Now(), uint32_t(BTN_LEFT),
                         uint32_t(verb == "press" ? WL_POINTER_BUTTON_STATE_PRESSED
                                                  : WL_POINTER_BUTTON_STATE_RELEASED));
    else
        return false;
    wl_proxy_marshal(pointer, kFrame);
    return true;
}

} // namespace

// Usage: quinarelle-virtual-pointer OUTPUT-WIDTH OUTPUT-HEIGHT
// (the size of the compositor's one output, the frame of "to").
int main(int argc, char* argv[]) {
    if (argc != 3 || std::atoi(argv[1]) <= 0 || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: %s OUTPUT-WIDTH OUTPUT-HEIGHT\n", argv[0]);
        return 2;
    }
    const int outputWidth = std::atoi(argv[1]);
    const int outputHeight = std::atoi(argv[2]);
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual pointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.seat || !globals.manager) {
        std::fprintf(stderr, "virtual pointer: the compositor has no seat or no virtual pointers\n");
        return 1;
    }
    wl_proxy* pointer = wl_proxy_marshal_constructor(globals.manager, 0, &kPointerInterface, globals.seat, nullptr);
    if (!pointer || wl_display_roundtrip(display) < 0) {
        std::fprintf(stderr, "virtual pointer: the compositor refused the device\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::string line;
    while (std::getline(std::cin, line)) {
        const bool known = Send(pointer, line, outputWidth, outputHeight);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtual pointer: the compositor closed the connection\n");
            return 1;
        }
        std::printf(known ? "ok\n" : "unknown\n");
        std::fflush(stdout);
    }
    wl_proxy_marshal(pointer, kDestroy);
    wl_proxy_destroy(pointer);
    wl_proxy_destroy(globals.manager);
    wl_seat_destroy(globals.seat);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
