#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace kinemol::testing {

// A new empty folder under the system's temporary folder, removed with all it holds at the end.
class FolderTymczasowy {
 public:
  FolderTymczasowy() {
    std::random_device los;
    do {
      sciezka_ = std::filesystem::temp_directory_path() / ("kinemol_" + std::to_string(los()));
    } while (!std::filesystem::create_directory(sciezka_));
  }
  ~FolderTymczasowy() {
    std::error_code blad;
    std::filesystem::remove_all(sciezka_, blad);
  }
  FolderTymczasowy(const FolderTymczasowy&) = delete;
  FolderTymczasowy& operator=(const FolderTymczasowy&) = delete;

  const std::filesystem::path& sciezka() const { return sciezka_; }

 private:
  std::filesystem::path sciezka_;
};

}  // namespace kinemol::testing
