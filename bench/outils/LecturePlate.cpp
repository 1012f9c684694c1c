// The plain-read process the tool's benchmarks compare with: reads each file named
// to its end through one reused 128 KiB buffer, and writes nothing.

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
  static char tampon[128 * 1024];
  int statut = 0;
  for (int i = 1; i < argc; ++i) {
    const int fd = ::open(argv[i], O_RDONLY);
    if (fd < 0) {
      statut = 1;
      continue;
    }
    while (::read(fd, tampon, sizeof tampon) > 0) {
    }
    ::close(fd);
  }
  return statut;
}
