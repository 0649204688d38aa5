#pragma once

// How the program's windows see one another. The main window drives the statistics window and
// opens the About window through these; the statistics window reads the run state and reports
// its closing through the main window's side.

namespace kinemol {

// The statistics window as the main window drives it.
class OknoStatystyk {
 public:
  virtual ~OknoStatystyk() = default;
  // Whether the window is loaded: opened and not closed since.
  virtual bool CzyOtwarte() const = 0;
  // Shows the window, loading it first if it is not open (loading refreshes it and starts its
  // timer).
  virtual void Pokaz() = 0;
  virtual void Ukryj() = 0;
  virtual bool CzyWidoczne() const = 0;
  // Neither minimised nor maximised.
  virtual bool CzyStanNormalny() const = 0;
  virtual bool CzyTimer2Wlaczony() const = 0;
  // Switching on a timer that runs keeps its beat.
  virtual void UstawTimer2(bool wlaczony) = 0;
  virtual void Odmaluj() = 0;
  // Unloads the window, as its close box does.
  virtual void Zamknij() = 0;
};

// The main window as the statistics window sees it.
class StanAnimacji {
 public:
  virtual ~StanAnimacji() = default;
  virtual bool IsRunning() const = 0;
  // Brings the main window's menu in line after the statistics window was closed.
  virtual void ZamknietoStatystyki() = 0;
};

// The About window as the main window's command opens it.
class OknoOProgramie {
 public:
  virtual ~OknoOProgramie() = default;
  // Opens the window, or brings the one that is open to the front, unchanged.
  virtual void Pokaz() = 0;
};

}  // namespace kinemol
