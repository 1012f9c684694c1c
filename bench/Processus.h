#pragma once
// Two commands run as whole processes in alternation, each with its standard output
// going to a file of its own, and the ratio of their times: what a user waits for.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BancBench.h"  // Minimum, Mediane

extern char** environ;

// A command line and the file its standard output goes to (truncated at each run).
struct Commande {
  std::vector<std::string> args;
  std::filesystem::path sortie;
};

// Runs c once, into a new output file (the last run's output removed first, untimed);
// its wall time in milliseconds, or a negative time when it cannot start or does not
// end with status 0.
inline double Lance(const Commande& c) {
  std::error_code ec;
  std::filesystem::remove(c.sortie, ec);
  std::vector<std::string> args = c.args;
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, c.sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const auto debut = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int statut = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
    waitpid(pid, &statut, 0);
  const auto fin = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (statut != 0) return -1;
  return std::chrono::duration<double, std::milli>(fin - debut).count();
}

// The times of each command, round after round.
struct Tours {
  std::vector<double> mesure, reference;
};

// One round per iteration: the measured command, then the reference (the order
// swapped every other round, so that neither always follows the other).
inline void Alterne(benchmark::State& s, const Commande& mesure, const Commande& reference,
                    Tours& tours) {
  Lance(mesure);  // warm the page cache and the output files
  Lance(reference);
  bool premier = true;
  for (auto _ : s) {
    double a, b;
    if (premier) {
      a = Lance(mesure);
      b = Lance(reference);
    } else {
      b = Lance(reference);
      a = Lance(mesure);
    }
    premier = !premier;
    if (a < 0 || b < 0) {
      s.SkipWithError("a command failed");
      break;
    }
    tours.mesure.push_back(a);
    tours.reference.push_back(b);
    s.SetIterationTime((a + b) / 1000);
  }
}

// Prints both commands' min and median, what the ratio compares, then the ratio
// (min / median) as the last line.
inline void Compare(const Tours& t, const char* mesure, const char* reference,
                    const char* libelle) {
  if (t.mesure.empty()) return;
  std::printf("%s: min %.2f ms, median %.2f ms (%zu rounds)\n", mesure, Minimum(t.mesure),
              Mediane(t.mesure), t.mesure.size());
  std::printf("%s: min %.2f ms, median %.2f ms\n", reference, Minimum(t.reference),
              Mediane(t.reference));
  std::printf("numerator: %s; denominator: %s\n", mesure, reference);
  std::printf("ratio %s: min %.2f, median %.2f\n", libelle,
              Minimum(t.mesure) / Minimum(t.reference), Mediane(t.mesure) / Mediane(t.reference));
  std::fflush(stdout);
}
