#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/messages.h"
#include "engine/symulacja.h"

namespace kinemol::web {

// The messages the engine would show in a box (only the gases' setters send any, which the page
// does not call yet), kept in order for the page's message dialogs, which come with its windows.
class KomunikatyStrony : public MessageSink {
 public:
  void show(const std::string& text) override { teksty_.push_back(text); }

 private:
  std::vector<std::string> teksty_;
};

// One simulation of the page with its own messages. A fresh one is the simulation as the
// program's start-up leaves it, the main window created between the two halves.
class SymulacjaStrony {
 public:
  SymulacjaStrony();
  SymulacjaStrony(const SymulacjaStrony&) = delete;
  SymulacjaStrony& operator=(const SymulacjaStrony&) = delete;

  // Loads presentation k (from 1) of the collection as the menu does.
  void ZaladujPrezentacje(std::int32_t k);
  std::int32_t LiczbaPrezentacji() const { return sim_.Prezentacje.Count(); }
  // The name the last set-up reported, which the main window shows as its caption.
  const std::string& Tytul() const { return tytul_; }
  // n time steps, one after another; the first that fails ends them with its error.
  void Kroki(std::int32_t n);

  Symulacja& Sim() { return sim_; }
  const Symulacja& Sim() const { return sim_; }

 private:
  KomunikatyStrony komunikaty_;
  Symulacja sim_;
  std::string tytul_;
};

}  // namespace kinemol::web
