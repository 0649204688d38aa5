// main() of a fuzz target built without libFuzzer: runs the target once on every file named on
// the command line or found in a folder named there, so the committed corpus is replayed as a
// test by any compiler.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::size_t Odtworz(const std::filesystem::path& plik) {
  std::ifstream in(plik, std::ios::binary);
  const std::vector<char> bajty((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bajty.data()), bajty.size());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::size_t wejscia = 0;
  for (int a = 1; a < argc; ++a) {
    const fs::path sciezka(argv[a]);
    if (fs::is_directory(sciezka)) {
      for (const auto& wpis : fs::recursive_directory_iterator(sciezka)) {
        if (wpis.is_regular_file()) wejscia += Odtworz(wpis.path());
      }
    } else if (fs::is_regular_file(sciezka)) {
      wejscia += Odtworz(sciezka);
    } else {
      std::fprintf(stderr, "%s: no such file or folder\n", argv[a]);
      return 2;
    }
  }
  if (wejscia == 0) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 2;
  }
  std::printf("%zu inputs replayed, every property held\n", wejscia);
  return 0;
}
