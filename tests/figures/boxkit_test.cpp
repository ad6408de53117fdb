// Box corners in oblique projection, the cube and plate saveboxes, and the
// space corners of a box.
#include "figures/boxkit.h"

#include "figures/figstate.h"
#include "tests/test_support.h"

namespace {

class BoxKitTest : public StateTest {
 protected:
  // SetCubePoints works from the three global dimensions, so they must be set before the call. The
  // box definitions below then draw from the points it leaves, which is why the drawing tests
  // start here.
  static void Cube() {
    BoxWidth = 40, BoxHeight = 30, BoxDepth = 20;
    SetCubePoints();
  }
};

TEST_F(BoxKitTest, CornersOfTheObliqueBox) {
  // Point 9 lies just past the eight corners and serves as a marker: it must still hold 7 and 8
  // afterwards.
  PointX[9] = 7, PointY[9] = 8;
  Cube();
  // Corners 1 to 4 go round the top and 5 to 8 lie under them, 30 lower. The depth of 20 is drawn
  // at 45 degrees, so the back corners shift by 20·cos 45° = 14.14 both ways.
  const double x[] = {0, 14.14, 54.14, 40, 0, 14.14, 54.14, 40};
  const double y[] = {30, 44.14, 44.14, 30, 0, 14.14, 14.14, 0};
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(PointX[i], x[i - 1], 1e-9);
    EXPECT_NEAR(PointY[i], y[i - 1], 1e-9);
  }
  EXPECT_EQ(PointX[9], 7);
  EXPECT_EQ(PointY[9], 8);
  // With no depth the back edges fall exactly on the front ones, so exact equality can be asked
  // for.
  BoxDepth = 0;
  SetCubePoints();
  EXPECT_EQ(PointX[2], PointX[1]);
  EXPECT_EQ(PointY[7], PointY[8]);
}

TEST_F(BoxKitTest, CubeBox) {
  Cube();
  // The three hidden edges meet at (14.14,14.14) and have ten dashes each. The step is the length
  // over 9.5, so the last dash ends on the corner: 30/9.5 = 3.16, with a dash of half that.
  DefineCubeBox();
  EXPECT_TEXT_EQ(R"(\newsavebox{\kubik}\sbox{\kubik}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.4pt}%
\mt{0}{30}\pp{14.14}{44.14}\pp{54.14}{44.14}\pp{40}{30}\pp{0}{30}\pp{0}{0}\pp{40}{0}\pp{40}{30}\mt{40}{0}\pp{54.14}{14.14}\pp{54.14}{44.14}\spe%
\multiput(14.14,14.14)(0,3.16){10}{\mt{0}{0}\pp{0}{1.58}}%
\multiput(14.14,14.14)(-1.49,-1.49){10}{\mt{0}{0}\pp{-0.74}{-0.74}}%
\multiput(14.14,14.14)(4.21,0){10}{\mt{0}{0}\pp{2.1}{0}}%
\put(14.14,44.14){\vector(0,1){10}}
\put(0,0){\vector(-1,-1){10}}
\put(54.14,14.14){\vector(1,0){10}}
\put(66.14,14.14){\scriptsize \Brown{$y$}}
\put(-10,-15){\scriptsize \Brown{$x$}}
\put(6.14,54.14){\scriptsize \Brown{$z$}}
\end{picture}}
)",
                 Main());
}

TEST_F(BoxKitTest, PlateBoxWithDimensions) {
  Cube();
  // The 10 and 8 show up as the lengths of the dimension lines' extensions: 54.14 to 64.14
  // sideways, 44.14 to 52.14 upwards. The slab is 2 thick, and the dashed outline lies 2 below the
  // bottom corners, so $c$ spans 32.
  DefineBox3D(10, 8, "korob");
  EXPECT_TEXT_EQ(R"(\newsavebox{\korob}\sbox{\korob}{%
\noindent\begin{picture}(2,2)(0,0)%
\special{em:linewidth0.4pt}%
\Brown{\mt{0}{30}\pp{14.14}{44.14}\pp{54.14}{44.14}\pp{40}{30}\pp{0}{30}\pp{0}{28}\pp{40}{28}\pp{54.14}{42.14}\pp{54.14}{44.14}}%
\spe%
\mt{43}{-2}\pp{53}{-2}\mt{46}{-4}\pp{64.14}{14.14}\put(69.07,2.07){$a$}\mt{14.14}{44.14}\pp{14.14}{52.14}\mt{54.14}{44.14}\pp{54.14}{52.14}\mt{12.14}{50.14}\pp{56.14}{50.14}\put(34.14,52.14){$b$}\mt{54.14}{44.14}\pp{64.14}{44.14}\mt{54.14}{12.14}\pp{64.14}{12.14}\mt{62.14}{10.14}\pp{62.14}{46.14}\put(64.14,26.14){$c$}\multiput(0,-2)(1.49,1.49){10}{\mt{0}{0}\pp{0.74}{0.74}}%
\multiput(14.14,12.14)(4.21,0){10}{\mt{0}{0}\pp{2.1}{0}}%
\multiput(54.14,12.14)(-1.49,-1.49){10}{\mt{0}{0}\pp{-0.74}{-0.74}}%
\multiput(40,-2)(-4.21,0){10}{\mt{0}{0}\pp{-2.1}{0}}%
\end{picture}}
)",
                 Main());
}

TEST_F(BoxKitTest, DashedGridLine) {
  Cube();
  // Two dashes from corner 5 at (0,0) to corner 4 at (40,30): the step is 40/1.5 = 26.67 across,
  // and the second dash ends on the corner.
  DrawDashedGridLines(5, 4, 2);
  EXPECT_EQ(Main(), "\\multiput(0,0)(26.67,20){2}{\\mt{0}{0}\\pp{13.33}{10}}%\n");
}

// Rows 5..8 get the corners' x and y only: their z and rows 9..14 stay.
TEST_F(BoxKitTest, SpaceCornersOfTheBox) {
  // Each cell gets a value that names its row and column, such as 503 for row 5, column 3, so a
  // cell that was not written can be recognised.
  for (int r = 1; r <= 14; ++r) {
    for (int c = 1; c <= 3; ++c) SpacePoints[r][c] = 100 * r + c;
  }
  SpaceBasePoints[2][3] = 7;
  BoxSizeX = 3, BoxSizeY = 4, BoxSizeZ = 5;
  // Despite its name, the call fills in corner coordinates from the three sizes rather than
  // zeroing the matrix.
  ClearBoxMatrix();
  const double top[4][3] = {{3, 0, 5}, {0, 0, 5}, {0, 4, 5}, {3, 4, 5}};
  for (int r = 1; r <= 4; ++r) {
    SCOPED_TRACE(r);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(SpacePoints[r][c], top[r - 1][c - 1]);
    // The base copy takes x and y of the same four corners, and its third column is left alone, as
    // the 7 put there shows.
    for (int c = 1; c <= 2; ++c) {
      EXPECT_EQ(SpacePoints[r + 4][c], top[r - 1][c - 1]);
      EXPECT_EQ(SpaceBasePoints[r][c], top[r - 1][c - 1]);
    }
    EXPECT_EQ(SpacePoints[r + 4][3], 100 * (r + 4) + 3);
  }
  EXPECT_EQ(SpaceBasePoints[2][3], 7);
  for (int r = 9; r <= 14; ++r) EXPECT_EQ(SpacePoints[r][1], 100 * r + 1);
}

}  // namespace
