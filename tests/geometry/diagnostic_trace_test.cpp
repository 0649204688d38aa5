/*
 * Captures what the geometry types write through printuj() and compares it with the exact text.
 * The fixture points the diagnostic trace at a string stream before a test and restores the
 * previous stream afterwards, so one test's output can't leak into another. In a build without the
 * trace the same calls must leave the stream empty.
 */
#include "geometry/diagnostic_trace.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "geometry/kierunek.h"
#include "geometry/macierz.h"
#include "geometry/prosta.h"
#include "geometry/punkt.h"
#include "geometry/wektor.h"

namespace kinemol {
namespace {

// Sends the trace to a string for the length of one test.
class DiagnosticTraceTest : public ::testing::Test {
 protected:
  void SetUp() override { previous_ = setDiagnosticTrace(&out_); }
  void TearDown() override { setDiagnosticTrace(previous_); }

  // The trace as written, or "" in a build without one.
  std::string trace() const { return out_.str(); }

  std::ostringstream out_;
  std::ostream* previous_ = nullptr;
};

TEST_F(DiagnosticTraceTest, EachTypeWritesItsLabelledLinesInDebugBuildsOnly) {
  Wektor w;
  w.UstawMe(0, 2);
  w.printuj();
  Kierunek k;
  k.z2Punktow(0, 0, 0, -1);
  k.printuj();
  Macierz m;
  m.UstawMe(1, 2, 3, 4);
  m.printuj();
  Punkt p;
  p.Ustaw(-1, -1);
  p.printuj();
  Prosta l;
  l.Ustaw(0, 1, 4);
  l.printuj();

  if constexpr (!kDiagnosticTrace) {
    EXPECT_EQ(trace(), "");
    return;
  }
  // The direction (0, -1) is reported as 270 degrees, but the point (-1, -1) as 45, because the
  // ratio y / x = 1 loses the quadrant.
  EXPECT_EQ(trace(),
            "X= 0\nY= 2\nKąt nachylenia w rad 1.5708\nKąt nachylenia w st 90\n"
            "cosfi, czyli mX 0\nsinf, czyli mY = -1\nkat w stopniach = 270\n"
            "kat w radianach = 4.71239\nDługość kwadrat= 1\n"
            "a11 = 1\na12 = 2\na21 = 3\na22 = 4\n"
            "X= -1\nY= -1\nKąt nachylenia w rad 0.785398\nKąt nachylenia w st 45\n"
            "mkierX = 0\nmkierY = 1\nmC = 4\n");
}

TEST_F(DiagnosticTraceTest, AFailedDumpWritesNothing) {
  // A zero vector or point has no angle, and the failure must come before even the X and Y lines
  // are written.
  EXPECT_ANY_THROW(Wektor{}.printuj());
  EXPECT_ANY_THROW(Punkt{}.printuj());
  EXPECT_EQ(trace(), "");
}

}  // namespace
}  // namespace kinemol
