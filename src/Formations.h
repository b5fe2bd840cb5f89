// The side's formations: for each formation the home position and post of
// every uniform number, and for each post how it follows the ball.
#ifndef KESTADUN_FORMATIONS_H
#define KESTADUN_FORMATIONS_H

#include <ostream>

#include "Geometry.h"
#include "Includes.h"
#include "Types.h"

// How one post follows the ball.
class PlayerTypeInfo {
 public:
  PlayerTypeInfo();
  PlayerTypeInfo(PlayerPost post, double attrX, double attrY, double minX, double maxX,
                 bool behindBall);
  void setValues(PlayerPost post, double attrX, double attrY, double minX, double maxX,
                 bool behindBall);

  void setPlayerType(PlayerPost post) { playerType_ = post; }
  PlayerPost getPlayerType() const { return playerType_; }
  void setAttrX(double v) { attrX_ = v; }
  double getAttrX() const { return attrX_; }
  void setAttrY(double v) { attrY_ = v; }
  double getAttrY() const { return attrY_; }
  void setMinX(double v) { minX_ = v; }
  double getMinX() const { return minX_; }
  void setMaxX(double v) { maxX_ = v; }
  double getMaxX() const { return maxX_; }
  void setBehindBall(bool v) { behindBall_ = v; }
  bool getBehindBall() const { return behindBall_; }

  void show(std::ostream& os) const;

 private:
  PlayerPost playerType_;
  double attrX_;
  double attrY_;
  double minX_;
  double maxX_;
  bool behindBall_;
};

// One formation. Entry k belongs to uniform number k + 1; the twelfth entry is
// read from the file but belongs to no player.
class FormationTypeInfo {
 public:
  FormationTypeInfo();

  // Setters return false (and change nothing) for an index out of range;
  // getters give the empty value then.
  bool setPosHome(AbsPosition pos, int k);
  bool setXPosHome(double x, int k);
  bool setYPosHome(double y, int k);
  AbsPosition getPosHome(int k) const;
  bool setPlayerType(PlayerPost post, int k);
  PlayerPost getPlayerType(int k) const;
  bool setPlayerTypeInfo(PlayerTypeInfo info, int post);
  PlayerTypeInfo getPlayerTypeInfo(int post) const;
  // The behaviour of the post of entry k.
  PlayerTypeInfo getPlayerTypeInfoOfPlayer(int k) const;
  void setFormationType(FormationType type) { formationType_ = type; }
  FormationType getFormationType() const { return formationType_; }
  // Direct access for the file reader, which checks its indices first.
  PlayerTypeInfo& playerTypeInfoAt(int post) { return playerTypeInfo_[post]; }

  void show(std::ostream& os) const;

 private:
  FormationType formationType_;
  AbsPosition homePosition_[MAX_TEAM_AGENTS];
  PlayerPost playerType_[MAX_TEAM_AGENTS];
  PlayerTypeInfo playerTypeInfo_[MAX_PLAYER_TYPES];
};

class Formations {
 public:
  Formations();
  Formations(const char* file, FormationType current, int playerNO);

  // Reads the file, then sets the current formation and the stored player.
  int initialize(const char* file, FormationType current, int playerNO);
  bool readFormations(const char* file);

  void setFormation(FormationType type) { currentFormation_ = type; }
  FormationType getFormation() const { return currentFormation_; }
  void setPlayerInFormation(int playerNO) { playerNO_ = playerNO; }
  int getPlayerInFormation() const { return playerNO_; }

  // k is a uniform number minus 1; -1 means the stored player.
  PlayerPost getPlayerType(int k) const;
  PlayerCategory getPlayerCategory(int k) const;
  AbsPosition getHomePositionForPlayerNO(int k) const;
  const FormationTypeInfo& getFormationTypeInfo(FormationType type) const;

  // The strategic position of uniform number playerNum for the ball at ball,
  // never ahead of xMaxInPlayMode.
  AbsPosition getStrategicPosition(int playerNum, AbsPosition ball, double xMaxInPlayMode) const;
  AbsPosition getStrategicPositionForGoalKeeper(int playerNum, AbsPosition ball, double xMax) const;
  AbsPosition getStrategicPositionForDefenderSweeper(int playerNum, AbsPosition ball,
                                                     double xMax) const;
  AbsPosition getStrategicPositionForDefenderWing(int playerNum, AbsPosition ball,
                                                  double xMax) const;
  AbsPosition getStrategicPositionForMidfielderCenter(int playerNum, AbsPosition ball,
                                                      double xMax) const;
  AbsPosition getStrategicPositionForMidfielderWing(int playerNum, AbsPosition ball,
                                                    double xMax) const;
  AbsPosition getStrategicPositionForAttackerWing(int playerNum, AbsPosition ball,
                                                  double xMax) const;
  AbsPosition getStrategicPositionForAttacker(int playerNum, AbsPosition ball, double xMax) const;
  AbsPosition getDefaultStrategicPosition(int playerNum, AbsPosition ball, double xMax) const;

  // The x range of the post and the band of y on the home position's side.
  Rectangle createRectangleForPlayerNO(int k) const;

  void show(std::ostream& os, bool currentOnly) const;

 private:
  AbsPosition normalizeStrategicPosition(double x, double y, AbsPosition ball,
                                         const PlayerTypeInfo& info, double xMax) const;
  const FormationTypeInfo& current() const;

  FormationTypeInfo formations_[MAX_FORMATION_TYPES];
  FormationType currentFormation_;
  int playerNO_;
};

extern Formations formations;

#endif
