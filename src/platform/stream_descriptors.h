// The C library's descriptor calls the message log needs, which Windows
// names otherwise and where a window program starts with no console.
#pragma once

#include <cstdio>

// A pipe: its reading end in fds[0], its writing end in fds[1]; 0 on success.
int MakeDescriptorPipe(int fds[2]);
int DuplicateDescriptor(int fd);
int DuplicateDescriptorOnto(int from, int to);
void CloseDescriptor(int fd);
// The bytes read, 0 at the end, negative on an error.
int ReadDescriptor(int fd, char* buffer, int size);
// An output that no longer takes text is left behind.
void WriteDescriptor(int fd, const char* buffer, int size);
// The descriptor of `stream`, or -1.
int StreamDescriptor(std::FILE* stream);
// true when `fd` leads somewhere (it is open).
bool DescriptorIsOpen(int fd);
