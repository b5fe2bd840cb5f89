// When each square metre of the field was last in view, and the look
// direction that brings the stalest part of it into view within the neck's
// reach after the cycle's command.
#ifndef KESTADUN_STATES_H
#define KESTADUN_STATES_H

#include <iosfwd>

#include "Geometry.h"
#include "Includes.h"

// One 10-degree look sector; only the weight is used.
class Sector {
 public:
  int getValue() const { return value_; }
  void setValue(int v) { value_ = v; }
  int getSeenTime() const { return seenTime_; }
  void setSeenTime(int t) { seenTime_ = t; }
  int getWeight() const { return weight_; }
  void setWeight(int w) { weight_ = w; }
  float getProb() const { return prob_; }
  void setProb(float p) { prob_ = p; }

  int value_ = 10;
  int seenTime_ = {};
  int weight_ = {};  // staleness as last computed
  float prob_ = {};
};

class States {
 public:
  States();

  // --- The grid. Cell [i][j] covers x from i - 53 to i - 52 and y from
  // j - 34 to j - 33 and holds the server cycle it was last in view,
  // NEVER_SEEN for never.

  // A point off the grid (or not a number) reads never seen.
  int getState(double x, double y) const;
  int getState(AbsPosition p) const { return getState(p.x, p.y); }
  int getStateMatrix(int i, int j) const;
  // Stamps the view cone of radius visibleDist from the pose at the last see,
  // and the near area around the player.
  int updateSeenStates(int visibleDist);
  int updateVisibleArea();
  // Stamps the cells inside the sector (mark), or gives their staleness sum:
  // inner cells count twice, edge cells once.
  int markStatesInSector(const Convex& wedge, const Circle& circle, bool mark);
  bool isWithinSector(const Convex& wedge, const Circle& circle, AbsCoordinates p) const;
  // The wedge's extent in y; 0 for a wedge without vertices.
  int extractYThersholds(float& minY, float& maxY, const Convex& wedge) const;
  // Where the line at height y crosses the left and the right chain; 0 when
  // it misses either.
  int extractXThersholds(float& minX, float& maxX, const Convex& wedge, float y) const;

  // --- Look sectors. Sector i covers the directions from 10 i - 180 to
  // 10 i - 170 degrees.

  int sectorDirNormalize(int s) const;
  int getSectorForDir(float d) const;
  // Seen from the position after the cycle's command.
  int getSectorForPoint(AbsPosition p) const;
  // Sectors the next view covers: 4, 9 or 18.
  int getViewWidthSize() const { return myNextViewWidth_ / SECTOR_DEGREES; }
  // The ends of what the next view can cover with the neck turned up to 90
  // degrees either way from the next body direction.
  int maxVisibleSector() const;
  int minVisibleSector() const;
  // The first of first and second met walking forward from start.
  int getMaxSector(int start, int first, int second) const;
  // start when it lies among the count sectors from minVisible, else minVisible.
  int getMinSector(int start, int minVisible, int count) const;
  bool isPointVisible(AbsPosition p) const;
  // The staleness of sector s within visibleDist; kept in its weight.
  int getWeightForSector(short s, int visibleDist);
  // The centre sector (not wrapped) of the stalest window of the next view's
  // width; INFINIT when the point(s) cannot be kept in view.
  int getBestSectors(int visibleDist);
  int getBestSectors(AbsPosition p, int visibleDist);
  int getBestSectors(AbsPosition p1, AbsPosition p2, int visibleDist);
  // Absolute head directions in whole degrees, INFINIT for none.
  float getSeeDirection();
  float getSeeDirection(AbsCoordinates p);
  float getSeeDirection(AbsCoordinates p1, AbsCoordinates p2);

  AbsPosition getMyNextPosition() const { return myNextPosition_; }
  AbsPosition getBallNextPosition() const { return ballNextPosition_; }
  // The grid row by row in y, then two empty lines.
  int showStatesMatrix(std::ostream& os) const;
  int storeCurrentTime(int t) {
    currentTime_ = t;
    return 1;
  }

  int stateMatrix_[FIELD_ROW][FIELD_COL];
  Sector sectorMatrix_[SECTOR_NUM];
  Convex convexSector_;  // the view wedge of the latest stamping
  int currentTime_;      // server cycle of the last update
  int myViewWidth_;      // view cone in degrees now and after the chosen view
  int myNextViewWidth_;
  float myHeadDir_;  // absolute, at the last see and after the cycle's command
  float myNextHeadDir_;
  float myNextBodyDir_;
  float myBodyDir_;
  AbsPosition myNextPosition_;
  AbsPosition myPosition_;  // at the last see
  AbsPosition ballNextPosition_;

 private:
  // Sectors walked forward from a to b.
  int sectorsForward(int a, int b) const;
  // The best window among those starting in the first length - w + 1
  // sectors from first (at least the one at first).
  int bestWindow(int first, int length, int visibleDist);
  // The window keeping sectors a to b (b at or after a) in view.
  int bestWindowAround(int a, int b, int visibleDist);
  float directionOf(int window) const;
};

#endif
