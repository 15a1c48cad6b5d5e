/*
 * Asks the X server, over the connection Qt already holds, for the EDID bytes of each RandR output
 * and returns them keyed by output name. OutputEdids first checks the connection, the atom, the
 * extension and its version, then walks the X screens, and AddOutputEdids fills one shared map
 * from each. Every request waits for its reply, and one that fails yields less data rather than an
 * error.
 */
#include "backends/qt/output_edid.h"

#include <QGuiApplication>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace ortelo::qt {

namespace {

// xcb allocates its replies with malloc, so they must go back through free, not delete; unique_ptr
// skips the call for a null reply.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// In 32-bit units, 32 KiB: the base block and the 255 extension blocks it can announce at most.
constexpr std::uint32_t kPropertyUnits = 256 * 128 / 4;

// No such atom means no output carries an EDID.
xcb_atom_t ExistingAtom(xcb_connection_t* connection, const char* name, std::uint16_t length) {
    // The 1 is only_if_exists: the server looks the name up without creating the atom.
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, length, name), nullptr));
    return reply != nullptr ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<unsigned char> OutputProperty(xcb_connection_t* connection, xcb_randr_output_t output, xcb_atom_t atom) {
    const Reply<xcb_randr_get_output_property_reply_t> reply(xcb_randr_get_output_property_reply(
        connection, xcb_randr_get_output_property(connection, output, atom, XCB_ATOM_ANY, 0, kPropertyUnits, 0, 0),
        nullptr));
    // An output without the property answers with format 0, so this covers absence as well as
    // values not made of bytes.
    if (reply == nullptr || reply->format != 8) {
        return {};
    }
    const unsigned char* data = xcb_randr_get_output_property_data(reply.get());
    // The data lies inside the reply, so it is copied out before the reply is freed on return.
    return {data, data + xcb_randr_get_output_property_data_length(reply.get())};
}

// The outputs of one X screen, by name, that have the property.
void AddOutputEdids(xcb_connection_t* connection,
                    xcb_window_t root,
                    xcb_atom_t atom,
                    std::map<std::string, std::vector<unsigned char>>& edids) {
    const Reply<xcb_randr_get_screen_resources_current_reply_t> resources(xcb_randr_get_screen_resources_current_reply(
        connection, xcb_randr_get_screen_resources_current(connection, root), nullptr));
    if (resources == nullptr) {
        return;
    }
    const xcb_randr_output_t* outputs = xcb_randr_get_screen_resources_current_outputs(resources.get());
    const int count = xcb_randr_get_screen_resources_current_outputs_length(resources.get());
    for (int i = 0; i < count; ++i) {
        const Reply<xcb_randr_get_output_info_reply_t> info(xcb_randr_get_output_info_reply(
            connection, xcb_randr_get_output_info(connection, outputs[i], resources->config_timestamp), nullptr));
        // An output that gives no answer is passed over, and the rest are still read.
        if (info == nullptr) {
            continue;
        }
        std::vector<unsigned char> edid = OutputProperty(connection, outputs[i], atom);
        if (!edid.empty()) {
            const char* name = reinterpret_cast<const char*>(xcb_randr_get_output_info_name(info.get()));
            // The name in the reply has no terminating zero, so its length must be given. The same
            // name on a later screen replaces the earlier entry.
            edids[std::string(name, static_cast<std::size_t>(xcb_randr_get_output_info_name_length(info.get())))] =
                std::move(edid);
        }
    }
}

}  // namespace

std::map<std::string, std::vector<unsigned char>> OutputEdids() {
    std::map<std::string, std::vector<unsigned char>> edids;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return edids;
    }
    // This reply is cached by xcb and belongs to the connection, so it is not put in a Reply and
    // must not be freed.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(connection, &xcb_randr_id);
    const xcb_atom_t atom = ExistingAtom(connection, "EDID", 4);
    if (randr == nullptr || !randr->present || atom == XCB_ATOM_NONE) {
        return edids;
    }
    // RandR 1.3 gives the current resources without probing the monitors again.
    const Reply<xcb_randr_query_version_reply_t> version(
        xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 3), nullptr));
    // A server that answers 1.2 ends here with an empty map; 1.3 or a higher major version goes
    // on.
    if (version == nullptr || (version->major_version == 1 && version->minor_version < 3)) {
        return edids;
    }
    for (xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection)); screen.rem != 0;
         xcb_screen_next(&screen)) {
        AddOutputEdids(connection, screen.data->root, atom, edids);
    }
    return edids;
}

}  // namespace ortelo::qt
