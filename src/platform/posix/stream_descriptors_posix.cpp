/*
 * Hands each descriptor operation straight to its POSIX call, so a failure comes back as the
 * system's own -1 with errno set, while closing and writing report nothing to the caller.
 */
#include <fcntl.h>
#include <unistd.h>

#include "platform/stream_descriptors.h"

int MakeDescriptorPipe(int fds[2]) { return pipe(fds); }
int DuplicateDescriptor(int fd) { return dup(fd); }
int DuplicateDescriptorOnto(int from, int to) { return dup2(from, to); }
void CloseDescriptor(int fd) { close(fd); }
int ReadDescriptor(int fd, char* buffer, int size) { return int(read(fd, buffer, size_t(size))); }
void WriteDescriptor(int fd, const char* buffer, int size) {
  const ssize_t n = write(fd, buffer, size_t(size));
  (void)n;
}
int StreamDescriptor(std::FILE* stream) { return fileno(stream); }
bool DescriptorIsOpen(int fd) { return fcntl(fd, F_GETFD) != -1; }
