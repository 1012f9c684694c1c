// Start-up: the program from exec to the map of its start screen, against a Qt
// program that shows one empty window, measured the same way. Both run on an X
// server of the benchmark's own (Xvfb, no window manager), and the map is read from
// the server's events (MapNotify on the root window), not by polling a tool.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BancBench.h"

namespace fs = std::filesystem;

namespace {

// Starts args[0] with env, its messages thrown away unless actions say otherwise.
pid_t Lance(std::vector<std::string> args, const std::vector<std::string>& env,
            const posix_spawn_file_actions_t* actions = nullptr) {
  static const posix_spawn_file_actions_t silence = [] {
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_addopen(&a, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
    return a;
  }();
  if (!actions) actions = &silence;
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> e = env;
  for (std::string& v : e) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// The benchmark's X server, listening to the maps of every top-level window.
struct Serveur {
  pid_t xvfb = -1;
  std::string affichage;
  xcb_connection_t* x = nullptr;
  std::vector<std::string> env;  // the environment of the programs started on it

  Serveur() {
    int tube[2];
    if (pipe(tube) != 0) return;
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_adddup2(&a, tube[1], 3);
    posix_spawn_file_actions_addopen(&a, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> env0;
    for (char** v = environ; *v; ++v) env0.emplace_back(*v);
    // The server says its display number on fd 3 once it accepts clients.
    xvfb = Lance(
        {"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        env0, &a);
    posix_spawn_file_actions_destroy(&a);
    close(tube[1]);
    std::string numero;
    char c;
    while (read(tube[0], &c, 1) == 1 && c != '\n') numero += c;
    close(tube[0]);
    if (numero.empty()) return;
    affichage = ":" + numero;
    x = xcb_connect(affichage.c_str(), nullptr);
    if (xcb_connection_has_error(x)) return;
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, ecran->root, XCB_CW_EVENT_MASK, &masque);
    xcb_aux_sync();
    for (const std::string& v : env0)
      if (!v.starts_with("DISPLAY=") && !v.starts_with("QT_QPA_PLATFORM=") &&
          !v.starts_with("WAYLAND_DISPLAY="))
        env.push_back(v);
    env.push_back("DISPLAY=" + affichage);
    env.push_back("QT_QPA_PLATFORM=xcb");
  }
  void xcb_aux_sync() { free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); }
  bool Pret() const { return x && !xcb_connection_has_error(x); }
  // Drops the events received so far.
  void Vide() {
    xcb_aux_sync();
    while (xcb_generic_event_t* e = xcb_poll_for_event(x)) free(e);
  }
  // Waits for the next map of a top-level window; false after 20 s or if pid ends.
  bool AttendCarte(pid_t pid) {
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(x)) {
        const bool carte = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
        free(e);
        if (carte) return true;
      }
      pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
      if (poll(&p, 1, 20000) <= 0) return false;
      int statut;
      if (waitpid(pid, &statut, WNOHANG) == pid) return false;
    }
  }
  ~Serveur() {
    if (x) xcb_disconnect(x);
    if (xvfb > 0) {
      kill(xvfb, SIGTERM);
      waitpid(xvfb, nullptr, 0);
    }
  }
};

Serveur& LeServeur() {
  static Serveur s;
  return s;
}

// Each round starts the program and times exec -> first map; then ends it.
void Demarre(benchmark::State& s, const std::vector<std::string>& args,
             const fs::path& verrou = {}) {
  Serveur& x = LeServeur();
  if (!x.Pret()) {
    s.SkipWithError("no X server (Xvfb)");
    return;
  }
  for (auto _ : s) {
    x.Vide();
    const auto debut = std::chrono::steady_clock::now();
    const pid_t pid = Lance(args, x.env);
    const bool carte = pid > 0 && x.AttendCarte(pid);
    const auto fin = std::chrono::steady_clock::now();
    if (pid > 0) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    if (!verrou.empty()) fs::remove(verrou);
    if (!carte) {
      s.SkipWithError("no window was mapped");
      break;
    }
    s.SetIterationTime(std::chrono::duration<double>(fin - debut).count());
  }
}

const fs::path& Donnees() {
  static const fs::path d = [] {
    const auto p = fs::temp_directory_path() / ("vigigluco-demarrage-" + std::to_string(getpid()));
    fs::create_directories(p);
    return p;
  }();
  return d;
}

void Programme(benchmark::State& s) {
  Demarre(s, {VIGIGLUCO, "--donnees", Donnees().string()}, Donnees() / "VIGIGLUCO.LCK");
}
void FenetreMinimale(benchmark::State& s) { Demarre(s, {FENETRE_MINIMALE}); }

BENCHMARK(Programme)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(FenetreMinimale)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  LanceEtCompare(argc, argv, "Programme/iterations:5/manual_time",
                 "FenetreMinimale/iterations:5/manual_time", "start-up / minimal Qt window",
                 "vigigluco --donnees DIR, from exec to the map of its start screen",
                 "a QWidget shown (nothing else), from exec to the map of its window");
  fs::remove_all(Donnees());
}
