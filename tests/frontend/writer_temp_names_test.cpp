// Whatever stands at a writer's temporary name, or at the file's own name,
// may neither stop the game (a named pipe with no reader), nor be written
// through (a link to a file elsewhere, a device), nor cost the old file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>

#include "characters/world_fixture.h"
#include "frontend/key_config.h"
#include "frontend/save_data.h"
#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

enum class Thing { STALE_FILE, NAMED_PIPE, LINK_OUT, DANGLING_LINK_OUT, FOLDER, DEVICE };

struct Writer {
  const char* name;
  const char* file;
  std::function<bool(const std::string&)> write;
  std::string written;  // the new file's bytes from its 7th on (the save's first record is random)
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

class WriterTempNames : public WorldTest {
 protected:
  fs::path dir;
  void SetUp() override {
    WorldTest::SetUp();
    dir = fs::path(ProcessScratchDir()) / "writer_temp_names";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
    WorldTest::TearDown();
  }

  // Puts `thing` at `at`; false when this system cannot make it here.
  bool Put(Thing thing, const fs::path& at) {
    switch (thing) {
      case Thing::STALE_FILE: WriteAll(at, "stale half-written bytes"); return true;
      case Thing::NAMED_PIPE: return mkfifo(at.c_str(), 0600) == 0;
      case Thing::LINK_OUT: fs::create_symlink(dir / "outside/precious.txt", at); return true;
      case Thing::DANGLING_LINK_OUT: fs::create_symlink(dir / "outside/new.txt", at); return true;
      case Thing::FOLDER: fs::create_directories(at / "inner"); return true;
      case Thing::DEVICE: return mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    }
    return false;
  }

  // Runs `write` on `path`; `hung` when it had not returned after 3 s (a
  // reader then opens the pipe at `temp`, so that it returns at last).
  bool WriteWatched(const Writer& w, const std::string& path, const fs::path& temp, bool& hung) {
    auto done = std::async(std::launch::async, [&] { return w.write(path); });
    hung = done.wait_for(std::chrono::seconds(3)) != std::future_status::ready;
    if (hung) {
      const int fd = ::open(temp.c_str(), O_RDONLY | O_NONBLOCK);
      const bool result = done.get();
      if (fd >= 0) ::close(fd);
      return result;
    }
    return done.get();
  }
};

std::vector<Writer> Writers() {
  return {
      {"save data", "saveData.pkd",
       [](const std::string& path) {
         gs.unlockedStage = 4;
         gs.stageNumber = 4;
         return WriteSaveDataTo(path.c_str());
       },
       "0004\n0004\n0004\n"},
      {"key configuration", "KeyConfig.pkd",
       [](const std::string& path) {
         static const int32_t masks[ACTION_COUNT] = {8, 1, 2, 4, 16, 64, 4096};
         bool ok = true;
         for (int k = 0; k < ACTION_COUNT; ++k)
           ok = SaveKeyConfigEntryTo(path.c_str(), masks[k], k) && ok;
         return ok;
       },
       "008\n00000001\n00000002\n00000004\n00000016\n00000064\n00004096\n"},
  };
}

TEST_F(WriterTempNames, NothingAtTheTemporaryNameHangsLeaksOrCostsTheOldFile) {
  const struct {
    const char* name;
    Thing thing;
    bool atTemp;  // else at the file's own name
    bool writes;  // the new file replaces the old one
  } cases[] = {
      {"stale temporary file", Thing::STALE_FILE, true, true},
      {"named pipe at the temporary name", Thing::NAMED_PIPE, true, true},
      {"link to a file outside", Thing::LINK_OUT, true, true},
      {"link to a missing file outside", Thing::DANGLING_LINK_OUT, true, true},
      {"folder at the temporary name", Thing::FOLDER, true, false},
      {"device at the temporary name", Thing::DEVICE, true, true},
      {"link at the file's own name", Thing::LINK_OUT, false, true},
  };
  for (const Writer& w : Writers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(w.name) + ": " + c.name);
      fs::remove_all(dir);
      fs::create_directories(dir / "save");
      fs::create_directories(dir / "outside");
      WriteAll(dir / "outside/precious.txt", "precious");
      const fs::path file = dir / "save" / w.file;
      const fs::path temp = file.string() + ".tmp";
      if (c.atTemp) WriteAll(file, "old file");
      if (!Put(c.thing, c.atTemp ? temp : file)) {
        std::printf("skipped %s: %s (cannot be made here)\n", w.name, c.name);
        continue;
      }

      bool hung = false;
      testing::internal::CaptureStderr();
      const bool wrote = WriteWatched(w, file.string(), temp, hung);
      const std::string said = testing::internal::GetCapturedStderr();

      EXPECT_FALSE(hung);
      // Nothing outside the save folder is touched.
      EXPECT_EQ(ReadAll(dir / "outside/precious.txt"), "precious");
      EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "outside/new.txt")));
      EXPECT_EQ(wrote, c.writes) << said;
      if (c.writes) {
        EXPECT_EQ(said, "");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        const std::string bytes = ReadAll(file);
        EXPECT_EQ(bytes.substr(bytes.size() - std::min(bytes.size(), w.written.size())), w.written);
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
      } else {
        EXPECT_EQ(ReadAll(file), "old file");
        EXPECT_TRUE(fs::is_directory(temp / "inner"));
        EXPECT_EQ(said, std::string(w.name) + ": cannot remove the old " + temp.string() +
                            ": Is a directory; " + file.string() + " kept as it was\n");
      }
    }
  }
}

}  // namespace
