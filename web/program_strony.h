#pragma once

#include <memory>
#include <string>
#include <utility>

#include "control/program.h"
#include "sysinfo/informacje_o_systemie.h"
#include "sysinfo/rejestr.h"

namespace kinemol::web {

// A page can start nothing and sees no file system: no file exists, and no program can be
// started, so the About window's system information command always says that it is unavailable.
class PlikiStrony : public PlikiSystemu {
 public:
  bool CzyPlikIstnieje(const std::string&) const override { return false; }
  std::string ZnajdzProgram(const std::string&) const override { return {}; }
};

class UruchamiaczStrony : public Uruchamiacz {
 public:
  bool Uruchom(const std::string&) override { return false; }
};

// The whole program as the page runs it: no registry, no files, no program to start and no
// desktop programs to fall back on; the picture in the bytes R, G, B, 255 of a browser's
// ImageData, which the page shows straight from this module's memory.
class ProgramStrony {
 public:
  ProgramStrony()
      : program_(rejestr_, pliki_, uruchamiacz_, {},
                 PowierzchniaRysowania::FormatPikseli::kBajtyRgba) {}
  ProgramStrony(const ProgramStrony&) = delete;
  ProgramStrony& operator=(const ProgramStrony&) = delete;

  Program& program() { return program_; }

  // The page's view of the program, which the program shows itself through from now on.
  void UstawWidok(std::unique_ptr<WidokProgramu> widok) {
    program_.UstawWidok(widok.get());
    widok_ = std::move(widok);
  }

 private:
  BrakRejestru rejestr_;
  PlikiStrony pliki_;
  UruchamiaczStrony uruchamiacz_;
  std::unique_ptr<WidokProgramu> widok_;  // outlives the program, which shows itself through it
  Program program_;
};

}  // namespace kinemol::web
