// The decoding libraries write their own warnings to standard error
// ("libpng warning: iCCP: ...", the MP3 decoder's "Warning: Xing stream size
// off ..."), naming no file. While one file decodes they are caught, and
// written again when it is done, each line led by the file's name.
//
// Standard error is held for the whole decode: the libraries write to the
// one standard error of the process, so one file decodes under this at a
// time, and no other thread's line can land among the caught ones (libpng
// also writes each message in two pieces). On other systems the lines pass
// as the libraries write them.
#pragma once

#include <string>

class DecoderMessages {
 public:
  explicit DecoderMessages(const std::string& file);
  ~DecoderMessages();
  DecoderMessages(const DecoderMessages&) = delete;
  DecoderMessages& operator=(const DecoderMessages&) = delete;

 private:
  std::string file;
  int savedError = -1;  // standard error's own descriptor while caught
};
