// A folder of its own for archive tests, with helpers that pack a tree of
// small files into it and read them back through the kit's file layer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive_writer.h"

std::vector<uint8_t> Bytes(const std::string& text);

// A tree of files: {"pict/a.png", bytes}, ... (folders made on the way).
struct TreeFile {
  std::string path;
  std::vector<uint8_t> bytes;
};
PackEntry BuildTree(const std::vector<TreeFile>& files);

class ArchiveTest : public ::testing::Test {
 protected:
  std::filesystem::path dir;

  void SetUp() override;
  void TearDown() override;

  // Writes `bytes` at `relative` under the test folder.
  void WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const;
  // Packs `files` into the archive `relative` (e.g. "mydat/pict.pkd").
  std::vector<uint8_t> Pack(const std::string& relative, const std::vector<TreeFile>& files,
                            PackOptions options = DefaultOptions()) const;
  static PackOptions DefaultOptions();
  std::string Path(const std::string& relative) const { return (dir / relative).string(); }
  // KitLoadFile of `relative`; `ok` false when it failed.
  std::vector<uint8_t> Load(const std::string& relative, bool* ok = nullptr) const;
};
