// Stands in for the desktop's notification service on the session bus, and prints what it is asked to show.
#include <gio/gio.h>

#include <string_view>

namespace {

// The incoming arguments carry no direction, since "in" is the default for a method. GDBus checks
// calls against this description and turns down an unknown method or wrong argument types itself,
// so whatever Answer gets that is not GetServerInformation is a Notify.
constexpr char kInterface[] = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/><arg type="s" direction="out"/>
  </method>
  <method name="Notify">
    <arg type="s"/><arg type="u"/><arg type="s"/><arg type="s"/><arg type="s"/>
    <arg type="as"/><arg type="a{sv}"/><arg type="i"/><arg type="u" direction="out"/>
  </method>
</interface></node>)";

void Answer(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* arguments,
            GDBusMethodInvocation* call, void*) {
  if (std::string_view(method) == "GetServerInformation") {
    return g_dbus_method_invocation_return_value(call, g_variant_new("(ssss)", "Stand-in", "Popcove", "1", "1.2"));
  }
  // FALSE leaves out the type annotations. The text is newly allocated, so it has to be freed
  // here.
  char* text = g_variant_print(arguments, FALSE);
  g_print("%s\n", text);
  g_free(text);
  // Every notification gets the same id, 1.
  g_dbus_method_invocation_return_value(call, g_variant_new("(u)", 1));
}

// Runs once the bus is connected but before the name is requested, so the object is in place by
// the time a client can find the name.
void Publish(GDBusConnection* bus, const char*, void*) {
  static const GDBusInterfaceVTable kMethods{Answer};
  static GDBusNodeInfo* const kNode = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", kNode->interfaces[0], &kMethods, nullptr,
                                    nullptr, nullptr);
}

void Announce(GDBusConnection*, const char*, void*) { g_print("ready\n"); }

}  // namespace

int main() {
  // Without flags, a name that is already taken is queued for, and "ready" is not printed until it
  // is won.
  g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE, Publish, Announce,
                 nullptr, nullptr, nullptr);
  while (true) g_main_context_iteration(nullptr, TRUE);
}
