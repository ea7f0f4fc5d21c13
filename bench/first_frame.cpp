// Starts a program and watches the X server, from outside the program, for the first frame
// it shows: the first moment one of its windows holds more than one colour, which a window
// cleared to its background does not. The same measure for any toolkit.
//
//   first_frame [--stay] PROGRAM [ARGUMENT]...
//
// Prints "first_frame_us=N first_paint_us=N mapped_us=N mapped_cpu_ms=N peak_rss_kb=N pid=N":
// microseconds from the start to that frame, to the first drawing on a shown window (the
// same, or earlier where a toolkit clears the window first) and to the first of its windows
// being mapped, the CPU time the program had used when it was mapped (steadier than the
// clock on a loaded machine), and the program's peak resident memory at the frame. A
// window that stays blank (the bare one) gets "first_frame_us=none" and the figures of its
// first paint. The program is ended afterwards, or with --stay left running for idle
// measurements.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply) {
  return Reply<T>(reply, &std::free);
}

// CPU time the process has used, user and system, in milliseconds.
long CpuMs(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The fields after the command's name, which is in parentheses and may hold blanks.
  const std::size_t end = text.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::atol(field.c_str());
    if (i == 15) system = std::atol(field.c_str());
  }
  return (user + system) * 1000 / sysconf(_SC_CLK_TCK);
}

long PeakRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  auto reply = Own(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// The window manager's check window, whose resource-id base is the manager's: its frames are
// not the program's windows.
uint32_t WindowManagerBase(xcb_connection_t* c, xcb_window_t root, uint32_t mask) {
  const xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
  auto reply = Own(xcb_get_property_reply(
      c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
  if (!reply || xcb_get_property_value_length(reply.get()) != 4) return 0;
  return *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) & ~mask;
}

bool Viewable(xcb_connection_t* c, xcb_window_t window) {
  auto attributes =
      Own(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A shown window whose pixels are not all one colour.
bool ShowsAFrame(xcb_connection_t* c, xcb_window_t window) {
  auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
  if (!geometry || geometry->width == 0 || geometry->height == 0) return false;
  auto image = Own(xcb_get_image_reply(c,
                                       xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                     geometry->width, geometry->height, ~0u),
                                       nullptr));
  if (!image || image->depth < 24) return false;
  const auto* pixels = reinterpret_cast<const uint32_t*>(xcb_get_image_data(image.get()));
  const int count = xcb_get_image_data_length(image.get()) / 4;
  for (int i = 1; i < count; ++i) {
    if ((pixels[i] & 0xffffff) != (pixels[0] & 0xffffff)) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
  if (stay) ++first;
  if (first >= argc) {
    std::fprintf(stderr, "usage: first_frame [--stay] PROGRAM [ARGUMENT]...\n");
    return 2;
  }

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "first_frame: no X display\n");
    return 2;
  }
  const xcb_setup_t* setup = xcb_get_setup(c);
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
    return 2;
  }
  Own(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  const uint32_t mask = setup->resource_id_mask;
  const uint32_t managerBase = WindowManagerBase(c, root, mask);
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
  xcb_flush(c);

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    close(xcb_get_file_descriptor(c));
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    execvp(argv[first], argv + first);
    _exit(127);
  }

  auto SinceStart = [start] {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count());
  };
  std::set<xcb_window_t> watched;
  long paintUs = -1;
  long frameUs = -1;
  long mapUs = -1;
  long mapCpuMs = -1;
  long peakKb = -1;
  const auto deadline = start + std::chrono::seconds(30);
  long paintKb = -1;
  // A window that stays blank this long after its first paint never shows more.
  const long blankUs = 2000000;
  while (frameUs < 0 && std::chrono::steady_clock::now() < deadline &&
         (paintUs < 0 || SinceStart() < paintUs + blankUs)) {
    xcb_generic_event_t* event = xcb_poll_for_event(c);
    if (!event) {
      if (xcb_connection_has_error(c)) break;
      if (waitpid(pid, nullptr, WNOHANG) == pid) break;
      pollfd ready{xcb_get_file_descriptor(c), POLLIN, 0};
      poll(&ready, 1, 50);
      continue;
    }
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
      const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
      if (created->parent == root && (created->window & ~mask) != managerBase &&
          watched.insert(created->window).second) {
        xcb_damage_create(c, xcb_generate_id(c), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // Its own map notification: once the window manager has reparented it, the root no
        // longer hears of it.
        const uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, created->window, XCB_CW_EVENT_MASK, &structure);
        xcb_flush(c);
        // Mapped before it was watched.
        if (mapUs < 0 && Viewable(c, created->window)) {
          mapUs = SinceStart();
          mapCpuMs = CpuMs(pid);
        }
      }
    } else if (type == XCB_MAP_NOTIFY) {
      const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
      if (mapUs < 0 && watched.count(mapped->window)) {
        mapUs = SinceStart();
        mapCpuMs = CpuMs(pid);
      }
    } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
      const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
      xcb_damage_subtract(c, notify->damage, XCB_NONE, XCB_NONE);
      if (!Viewable(c, notify->drawable)) {
        // drawn while unmapped: nothing on the screen yet
      } else if (ShowsAFrame(c, notify->drawable)) {
        frameUs = SinceStart();
        peakKb = PeakRssKb(pid);
      } else if (paintUs < 0) {
        paintUs = SinceStart();
        paintKb = PeakRssKb(pid);
      }
    }
    std::free(event);
  }

  if (frameUs >= 0) {
    if (paintUs < 0) paintUs = frameUs;
    std::printf(
        "first_frame_us=%ld first_paint_us=%ld mapped_us=%ld mapped_cpu_ms=%ld peak_rss_kb=%ld "
        "pid=%d\n",
        frameUs, paintUs, mapUs, mapCpuMs, peakKb, pid);
  } else if (paintUs >= 0) {
    // A window that only ever shows its background (the bare one).
    std::printf(
        "first_frame_us=none first_paint_us=%ld mapped_us=%ld mapped_cpu_ms=%ld peak_rss_kb=%ld "
        "pid=%d\n",
        paintUs, mapUs, mapCpuMs, paintKb, pid);
  } else {
    std::printf("first_frame_us=none pid=%d\n", pid);
  }
  std::fflush(stdout);
  if (!stay || paintUs < 0) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  xcb_disconnect(c);
  return paintUs >= 0 ? 0 : 1;
}
