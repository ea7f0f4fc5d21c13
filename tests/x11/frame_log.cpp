// Logs where the top-level windows of the display's default screen are when they are mapped,
// and every later move, one line each, so a script can tell whether a window jumped:
//   ready
//   map WINDOW X Y WIDTH HEIGHT
//   configure WINDOW X Y WIDTH HEIGHT
// Runs until it is killed or the display closes.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

struct Geometry {
  int x, y, width, height;
};

Geometry GeometryOf(xcb_connection_t* connection, xcb_window_t window) {
  std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> g(
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
      &std::free);
  return g ? Geometry{g->x, g->y, g->width, g->height} : Geometry{0, 0, 0, 0};
}

void Print(const char* what, xcb_window_t window, const Geometry& g) {
  std::printf("%s 0x%x %d %d %d %d\n", what, window, g.x, g.y, g.width, g.height);
  std::fflush(stdout);
}

}  // namespace

int main() {
  int screenNumber = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "frame_log: cannot open the display\n");
    return 2;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;

  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* error = xcb_request_check(
      connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));
  if (error) {
    std::fprintf(stderr, "frame_log: cannot watch the root window\n");
    std::free(error);
    return 2;
  }
  // Windows made before the watch began are known by their geometry now.
  std::map<xcb_window_t, Geometry> known;
  std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
  if (tree) {
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
      known[children[i]] = GeometryOf(connection, children[i]);
    }
  }
  std::printf("ready\n");
  std::fflush(stdout);

  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    switch (event->response_type & 0x7f) {
      case XCB_CREATE_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (e->parent == root) known[e->window] = {e->x, e->y, e->width, e->height};
        break;
      }
      case XCB_CONFIGURE_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        if (e->event == root && e->window != root) {
          known[e->window] = {e->x, e->y, e->width, e->height};
          Print("configure", e->window, known[e->window]);
        }
        break;
      }
      case XCB_MAP_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (e->event == root && known.count(e->window)) Print("map", e->window, known[e->window]);
        break;
      }
      case XCB_REPARENT_NOTIFY: {
        const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
        if (e->parent == root) {
          known[e->window] = GeometryOf(connection, e->window);
        } else {
          known.erase(e->window);
        }
        break;
      }
      case XCB_DESTROY_NOTIFY:
        known.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        break;
      default:
        break;
    }
    std::free(event);
  }
  xcb_disconnect(connection);
  return 0;
}
