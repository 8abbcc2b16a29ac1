/*
 * Answers a lone help or version option with text on `out` and refuses anything else on `err`,
 * handing main the exit status to end with. The help joins a fixed usage part, the folders
 * searched for at that moment and the key list, so it also shows where data was looked for when
 * none is found. An option counts only when it is the sole argument.
 */
#include "app/command_line.h"

#include <cstring>
#include <string>

#include "frame/data_folders.h"

namespace {

// Must stay 0 or above: main ends at once on such a status and starts the game on a negative one.
constexpr int EXIT_USAGE = 2;

// The keys as the game reads them (frame/input.cpp, the SDL kit's F11).
constexpr const char* KEYS_TEXT =
    "Keys:\n"
    "  Arrow keys    move (a double tap runs); choose in menus and answers\n"
    "  Z             reflect field; confirm; turn a page\n"
    "  X or Enter    attract tornado; turn a page\n"
    "  Space or Esc  pause; skip a scene\n"
    "  F11           fullscreen on and off\n"
    "A joypad works too; its buttons are bound on the title menu's button\n"
    "settings screen.\n";

void PrintFolders(std::FILE* out) {
  DataFolders found;
  std::string looked;
  if (FindDataFolders(PlatformDataFolderCandidates(), &found, &looked)) {
    std::fprintf(out, "Data:          %s\n", found.data.c_str());
    std::fprintf(out, "Saves and key configuration: %s\n", found.save.c_str());
  } else {
    std::fprintf(out, "Data:          none found; looked for %s\n", looked.c_str());
  }
}

void PrintHelp(std::FILE* out) {
  std::fprintf(out,
               "Usage: rukanohi [--help | --version]\n"
               "Ruka's Light (ルカの灯～ミヤビ特別仕様～), a top-down 2D action game with\n"
               "Japanese texts. Started without options it opens its window.\n"
               "\n"
               "Options:\n"
               "  --help        print this help and exit\n"
               "  --version     print the version and exit\n"
               "\n");
  PrintFolders(out);
  std::fprintf(out, "\n%s", KEYS_TEXT);
}

}  // namespace

int HandleCommandLine(int argc, char** argv, std::FILE* out, std::FILE* err) {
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
  // A known option followed by anything: the extra argument is refused.
  const bool known = std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "--version") == 0;
  // A known option standing alone has returned above, so here it has argc of at least 3 and
  // argv[2] exists: `--help foo` names foo, `--foo bar` names --foo.
  const char* refused = known ? argv[2] : arg;
  std::fprintf(err, "rukanohi: unknown option '%s' (rukanohi --help lists the options)\n", refused);
  return EXIT_USAGE;
}
