#include <fcntl.h>
#include <io.h>

#include "platform/stream_descriptors.h"

int MakeDescriptorPipe(int fds[2]) { return _pipe(fds, 4096, _O_BINARY); }
int DuplicateDescriptor(int fd) { return _dup(fd); }
int DuplicateDescriptorOnto(int from, int to) { return _dup2(from, to); }
void CloseDescriptor(int fd) { _close(fd); }
int ReadDescriptor(int fd, char* buffer, int size) { return _read(fd, buffer, unsigned(size)); }
void WriteDescriptor(int fd, const char* buffer, int size) { _write(fd, buffer, unsigned(size)); }
// A window program starts with no console streams: each gets one that
// writes nowhere, so that it has a descriptor to take over.
int StreamDescriptor(std::FILE* stream) {
  if (_fileno(stream) < 0 || _get_osfhandle(_fileno(stream)) < 0) {
    std::FILE* reopened = std::freopen("NUL", "w", stream);
    (void)reopened;
  }
  return _fileno(stream);
}
bool DescriptorIsOpen(int fd) { return _get_osfhandle(fd) >= 0; }
