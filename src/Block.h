// Blocking the opponent who has or is about to get the ball: the plan kept
// between cycles, the block point and the run to it.
#ifndef KESTADUN_BLOCK_H
#define KESTADUN_BLOCK_H

#include "BasicSkills.h"
#include "PlayModeSituation.h"
#include "Types.h"

// What the blocked opponent is to the ball.
enum BlockType {
  OPPONENT_OWNER,      // he can kick it or holds it: block his next position
  GIVER_OWNER,         // not with him: block where the opponents will get it
  NO_BLOCK             // nobody chosen
};

// What kind of point the goalkeeper's block point search found.
enum BlockType1 {
  BT1_GO_TO_IMPORTANT_POINT,      // the important point itself or the first race point
  BT1_TO_DEFENSIVE_POINT,         // his defensive position or its projection onto the ray
  BT1_GO_FORWARD,                 // ahead along his own body direction
  BT1_EMPTY                       // no goalkeeper rule set a kind
};

class Block : public virtual BasicSkills {
 public:
  Block();

  // The plan: whom, where and how, kept between cycles.
  AbsPosition blockPoint_;
  Ray blockRay_;
  int whenUpdate_ = {};  // server cycle of the last (re)plan or successful run
  bool ballWithOpponent_ = false;
  char blockOppNO_ = {};
  bool isBack1_ = false;     // working from behind the opponent
  bool useOppBody_ = false;  // the point came from the opponent's body line
  char state_ = {};          // zone 1-4 of the important point
  char backState_ = {};      // 0-5
  UpdateType oppNoUpdateType_ = HEAR;
  BlockType blockType_ = OPPONENT_OWNER;
  float lastOppBody_ = {};  // INFINIT when it was not known
  BlockType lastBlockType_ = OPPONENT_OWNER;
  BlockType1 blockType1_ = BT1_GO_TO_IMPORTANT_POINT;
  bool isOpponentCorner_ = false;
  AbsPosition strategicPos_;
  AbsPosition defensivePositionForGoalie_;

  // What the re-planning checks remember from the cycle before; the field
  // player's and the goalkeeper's checks keep one each.
  struct ReplanMemory {
    AbsVelocity lastBallVel;
    bool isNecessaryCheckVel = true;
    float lastOppBodyDir = {};
  };
  AbsPosition lastImportantPoint_{AbsCoordinates(-INFINIT, -INFINIT)};
  ReplanMemory replanForAll_;
  ReplanMemory replanGoalie_;
  Actions lastCommand_ = EMPTY;  // kind of the planned block's last command
  HeardCount dropsReplanned_;    // drop balls the plan has been rebuilt for

  // Plan lifecycle.
  void initialize(char oppNO);
  void initParam(bool initState);
  void setOppNO(char oppNO);
  void setBlockRay();
  bool setBlockPointBlock(Ray blockRay);
  void setBlockPoint(AbsPosition point) { blockPoint_ = point; }
  void setWhenUpdate(int cycle) { whenUpdate_ = cycle; }
  int getBlockOppNO() const { return blockOppNO_; }
  void endBlock();
  void setBlockType();
  bool currentBallWithOpponent() const;

  // The point to block, its zone and the ray from it towards our side.
  AbsPosition getImportantPoint();
  char findBlockState(bool initState);
  Ray findBestRayInState_12(char state, AbsPosition P, char UNum);
  Ray findBestRayInState_34(char state, AbsPosition P, char UNum);
  Ray getBlockRay(char UNum);
  void initializeInEvreyCycle(char oppNO);

  // Where on or near the ray to stand.
  bool getCorrectBlockPoint(Ray blockRay, AbsPosition& blockPoint, BlockType1& blockType1);
  bool getCorrectBlockPoint(Ray blockRay, AbsPosition& blockPoint);
  void comput(AbsPosition P, Ray blockRay, float& a, float& b, bool amIGolaie);
  void computForAll(AbsPosition P, Ray blockRay, float& a, float& b);
  bool getCorrectBlockPointForAll(Ray blockRay, AbsPosition& blockPoint);
  void computForGoalie(AbsPosition P, Ray blockRay, float& a, float& b);
  bool getCorrectBlockPointGoalie(Ray blockRay, AbsPosition& blockPoint, BlockType1& blockType1);
  bool getBlockPoint(Ray blockRay, AbsPosition& blockPoint, bool actual);

  // Re-planning: whether the plan must be rebuilt, the back state and the
  // races that tell a lost block.
  bool isNecessaryUpdate(char oppNO);
  bool isNecessaryUpdateSpecial(char oppNO);
  bool isNecessaryUpdateNormalForAll(char oppNO);
  bool isNecessaryUpdateNormalGoalie(char oppNO);
  bool changeBackState(Ray blockRay, char& backState);
  bool isNotBack(Ray blockRay);
  bool isWorstCondition(Ray blockRay);
  bool isWorstConditionGoalie(Ray blockRay);
  // The blocked opponent runs onto a ball rolling ahead of him rather than
  // kicking it; oppBody gets the direction used for him.
  bool ballWontKick(float& oppBody);

  // The run. True: the cycle's movement, turn or tackle is in command (or it
  // stays empty when the player already stands right); false: command as
  // handed in.
  bool run(char oppNO, Command& command, AbsPosition strategicPos);
  bool runBlockOpponent(char oppNO, Command& primaryCommand);
  bool runSeisBall(char oppNO, Command& primaryCommand);
  bool runSeisBallGoalie(char oppNO, Command& primaryCommand);
  bool runCloseSeisBall(Command& primaryCommand);
  bool cornerOfField(char oppNO, Command& command, bool update);
  bool useTackle(Command& primaryCommand);
  bool runNearOpponent(char oppNO, AbsPosition blockPoint, Command& command);
  bool runOver(int oppNo, Command& command);

 protected:
  bool isBlockOppNumber() const { return isUniformNumber(blockOppNO_); }
  // The blocked opponent's interception record (an empty one for a number
  // outside the team).
  const InterceptionInfo& blockOppInf() const;
  // Own cycles to a point, and the blocked opponent's raised by a third.
  int ownCyclesTo(AbsPosition point, float desiredDistance, bool isBodyImportant) const;
  int oppCyclesTo(AbsPosition point) const;
  int oppCyclesFrom(AbsPosition start, AbsPosition point) const;
  // The player one cycle on stands on the ray: ahead of its origin and
  // within the body's width of its line, or within the ray's own angle.
  bool isStandingOnRay(const Ray& ray, AbsPosition next) const;
  // The line of the own body (from next) meets the ray at point and the
  // player gets there in under three cycles.
  bool reachesRayAlongBody(const Ray& ray, AbsPosition next, AbsPosition& point) const;
  // The three side tests: the player is on the right side of the
  // perpendicular through P for the zone.
  bool isOnZoneSide(AbsPosition P, Ray blockRay);
  // The midpoint between our goal centre and the post of a side: the side of
  // UNum's home position, or the other one.
  AbsPosition goalSideTarget(char UNum, bool homeSide) const;

  // The blocked opponent's count to a point: the receiver's cycles added
  // for a ball not yet his, then the third rule.
  int oppRaceCycles(AbsPosition point, const InterceptionInfo& receiver) const;
  bool isNecessaryUpdateNormal(char oppNO, bool goalie, ReplanMemory& memory);
  // After the trial command the blocked opponent, starting from O, beats us to B.
  bool losesRaceAfter(const Command& trial, AbsPosition B, AbsPosition O,
                      bool oppBodyImportant) const;
  // The blocked opponent's body direction when known, else `fallback`.
  float oppBodyOr(float fallback) const;
  // The direct placement's block point; always found.
  AbsPosition seisBallPoint(AbsPosition P, AbsPosition next);
  // The three candidates of the direct placement, raced; false for none.
  bool seisBallCandidate(AbsPosition P, AbsPosition next, const Ray& R, AbsPosition& B);
  AbsPosition seisBallLastResort(AbsPosition P, AbsPosition next, const Ray& R, bool front);

 private:
  float distToZoneLine(AbsPosition P, float ySide, AbsPosition& projection) const;
};

// An opponent's cycle count raised by its integer third before it is raced
// against our own.
inline int raisedByThird(int cycles) { return cycles + cycles / 3; }

// A candidate block point with the race to it: the own cycles and the
// opponent's (raised) cycles, at their extremes until raced.
struct BlockCandidate {
  AbsPosition point;
  int own = INFINIT;
  int opp = -INFINIT;
};

// The field player's candidates in their order of preference.
enum BlockCandidateKind { BC_POINT_90, BC_POINT_M, BC_POINT_P, BC_BLOCK_POS_1, BC_COUNT };

// The winner among the candidates that are set: deep on the left (P.x <= -36
// and the signed P.y < 7.5) the one nearest to P, elsewhere the one with the
// smallest opponent count, the first only up to INFINIT and each later one
// when strictly smaller. -1 for none.
int chooseBlockCandidate(const BlockCandidate candidates[BC_COUNT], const bool set[BC_COUNT],
                         AbsPosition P);
// When no candidate won: the body-line point, the angle rule's point or a
// step back from it. False when none applies.
bool chooseBlockFallback(const BlockCandidate& pointM, bool outM, const BlockCandidate& blockPos1,
                         bool outT, bool out1, float rayAngle, AbsPosition& blockPoint);

#endif
