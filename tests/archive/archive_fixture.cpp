/*
 * Gives each archive test an empty scratch folder and the means to build, write and read archives
 * in it. BuildTree turns flat paths into nested folders with the help of FolderOf, Pack turns that
 * tree into archive bytes and writes them, and Load reads files back through the kit. The archive
 * extension and key are global kit settings, so they are set both before and after a test, which
 * may then change them freely.
 */
#include "archive/archive_fixture.h"
#include "scratch_dir.h"

#include <fstream>

#include "frame/archive_cache.h"
#include "frame/kit.h"
#include "frame/kit_files.h"

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

namespace {

// Walks to the folder that holds the last part of the path, making missing folders on the way:
// "a/b/c.bin" gives folder b inside a, and leaf "c.bin". The reference is good only until a list
// of children above it grows.
PackEntry& FolderOf(PackEntry& root, const std::string& path, std::string& leaf) {
  PackEntry* at = &root;
  size_t start = 0, slash;
  while ((slash = path.find('/', start)) != std::string::npos) {
    const std::string name = path.substr(start, slash - start);
    PackEntry* next = nullptr;
    for (PackEntry& c : at->children)
      if (c.directory && c.name == name) next = &c;
    if (!next) {
      at->children.push_back(PackEntry{name, true, {}, {}});
      // Taken after push_back, which may move the children to new memory.
      next = &at->children.back();
    }
    at = next;
    start = slash + 1;
  }
  leaf = path.substr(start);
  return *at;
}

}  // namespace

PackEntry BuildTree(const std::vector<TreeFile>& files) {
  PackEntry root;
  root.directory = true;
  for (const TreeFile& f : files) {
    std::string leaf;
    PackEntry& folder = FolderOf(root, f.path, leaf);
    folder.children.push_back(PackEntry{leaf, false, f.bytes, {}});
  }
  return root;
}

void ArchiveTest::SetUp() {
  dir = fs::path(ProcessScratchDir()) /
        ("archive_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Clears what an earlier run that did not reach TearDown may have left.
  fs::remove_all(dir);
  fs::create_directories(dir);
  KitSetArchiveExtension("pkd");
  KitSetArchiveKey(RUKA_ARCHIVE_KEY);
}

void ArchiveTest::TearDown() {
  KitSetArchiveExtension("pkd");
  KitSetArchiveKey(RUKA_ARCHIVE_KEY);
  // With an error code, a failed removal does not throw out of TearDown.
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void ArchiveTest::WriteFile(const std::string& relative, const std::vector<uint8_t>& bytes) const {
  const fs::path p = dir / relative;
  fs::create_directories(p.parent_path());
  // The temporary stream is closed at the end of this statement, so the bytes are written before
  // the cache is dropped.
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  ForgetOpenArchives();  // the files on disk changed
}

std::vector<uint8_t> ArchiveTest::Pack(const std::string& relative,
                                       const std::vector<TreeFile>& files,
                                       PackOptions options) const {
  std::vector<uint8_t> archive;
  std::string error;
  EXPECT_TRUE(WriteArchiveBytes(BuildTree(files), options, archive, error)) << error;
  WriteFile(relative, archive);
  return archive;
}

PackOptions ArchiveTest::DefaultOptions() {
  PackOptions options;
  options.keyString = RUKA_ARCHIVE_KEY;
  return options;
}

std::vector<uint8_t> ArchiveTest::Load(const std::string& relative, bool* ok) const {
  std::vector<uint8_t> out;
  const bool loaded = KitLoadFile(Path(relative).c_str(), out);
  if (ok) *ok = loaded;
  // An empty result can mean a failure or an empty file; only `ok` tells them apart.
  if (!loaded) out.clear();
  return out;
}
