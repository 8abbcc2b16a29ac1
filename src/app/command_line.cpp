/*
 * Decides from the arguments whether the program prints and exits, refuses, or goes on to start
 * the game. HandleCommandLine tests for a lone help or version option first, then walks the rest
 * as name and value pairs, stopping at the first bad one. The help text is put together at run
 * time from the settings' own help, a folder search and the fixed key list.
 */
#include "app/command_line.h"

#include <cstring>
#include <string>

#include "frame/data_folders.h"
#include "frame/settings.h"
#include "frame/settings_file.h"

namespace {

// Must stay non-negative: main exits on any status of 0 or more and starts the game on a negative
// one.
constexpr int EXIT_USAGE = 2;

// The keys as the game reads them by default (the settings, the SDL kit's
// F11).
constexpr const char* KEYS_TEXT =
    "Keys (the options screen and the key.* settings change them):\n"
    "  Arrow keys    move (a double tap runs); choose in menus and answers\n"
    "  Z             reflect field; confirm; turn a page\n"
    "  X or Enter    attract tornado; turn a page\n"
    "  Space or Esc  pause; skip a scene\n"
    "  F11           fullscreen on and off\n"
    "A joypad works too; its buttons are bound on the title menu's button\n"
    "settings screen.\n";

// Finding no folders is not an error here, so the help still prints and lists the places searched
// instead.
void PrintFolders(std::FILE* out) {
  DataFolders found;
  std::string looked;
  if (FindDataFolders(PlatformDataFolderCandidates(), &found, &looked)) {
    std::fprintf(out, "Data:          %s\n", found.data.c_str());
    std::fprintf(out, "Saves and key configuration: %s\n", found.save.c_str());
    std::fprintf(out, "Settings:      %s/settings.txt\n", found.save.c_str());
  } else {
    std::fprintf(out, "Data:          none found; looked for %s\n", looked.c_str());
  }
}

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "Usage: rukanohi [--help | --version | --setting NAME=VALUE...]\n"
               "Ruka's Light (ルカの灯～ミヤビ特別仕様～), a top-down 2D action game with\n"
               "Japanese texts. Started without options it opens its window.\n"
               "\n"
               "Options:\n"
               "  --help        print this help and exit\n"
               "  --version     print the version and exit\n"
               "  --setting NAME=VALUE\n"
               "                start with a setting (repeatable), over the settings file;\n"
               "                the names and values are those of the file:\n"
               "%s"
               "\n",
               SettingsHelpText().c_str());
  PrintFolders(out);
  std::fprintf(out, "\n%s", KEYS_TEXT);
}

bool Refuse(std::FILE* err, const std::string& line) {
  std::fprintf(err, "rukanohi: %s (rukanohi --help lists the options)\n", line.c_str());
  return false;
}

}  // namespace

// With no arguments it returns before touching `settings`, which may be null.
int HandleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err,
                      std::vector<std::string>* settings) {
  if (argc < 2) return -1;
  const char* arg = argv[1];
  if (argc == 2 && std::strcmp(arg, "--help") == 0) {
    PrintHelp(out);
    return 0;
  }
  if (argc == 2 && std::strcmp(arg, "--version") == 0) {
    std::fprintf(out, "rukanohi %s\n", RUKA_VERSION);
    return 0;
  }
  // Otherwise only settings; each is tried on a scratch copy so that a bad
  // one is refused before anything starts.
  std::vector<std::string> taken;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--setting") != 0) {
      // A known option followed by anything: the extra argument is refused.
      const bool known =
          i == 1 && argc > 2 &&
          (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "--version") == 0);
      // `--help --version` blames `--version`, while `--setting A=1 --help`, if A=1 is accepted,
      // blames `--help` itself, since it is not the first argument.
      const char* refused = known ? argv[2] : argv[i];
      Refuse(err, std::string("unknown option '") + refused + "'");
      return EXIT_USAGE;
    }
    if (i + 1 >= argc) {
      Refuse(err, "option '--setting' needs NAME=VALUE");
      return EXIT_USAGE;
    }
    // A new scratch for each pass means every assignment is checked on its own, unaffected by
    // earlier ones.
    PlayerSettings scratch;
    std::string why;
    // The increment consumes the value, so the loop moves on to the next option. Whatever follows
    // is taken as the value: `--setting --help` tries `--help` as an assignment.
    const std::string assignment = argv[++i];
    if (!ApplySettingAssignment(scratch, assignment, why)) {
      Refuse(err, "--setting '" + assignment + "': " + why);
      return EXIT_USAGE;
    }
    taken.push_back(assignment);
  }
  // Reached only once every assignment has passed, so a refusal leaves the caller's list
  // unchanged. Command-line order is kept, repeats included.
  if (settings) *settings = taken;
  return -1;
}
