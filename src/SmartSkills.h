// The skill classes that plan with the ball.
#ifndef KESTADUN_SMART_SKILLS_H
#define KESTADUN_SMART_SKILLS_H

#include <iosfwd>

#include "BasicSkills.h"
#include "Types.h"

// Rates a pass from a sender point to a receiver point: the features of the
// pair (who stands near the pass line, seen from either end, how far and in
// which direction the ball goes) feed a fixed decision tree whose leaf is the
// chance that the pass arrives.
class Pass : public BasicSkills {
 public:
  Pass();
  // List lengths and crowd counters back to 0; list entries keep what the
  // last evaluation left, as the tree reads them.
  int initialize();

  // Features of the pair; 0 and nothing touched when a THROUGH_PASS point
  // is not secure.
  int passDataGrabber(AbsPosition senderPoint, AbsPosition receiverPoint, int senderNO,
                      int receiverNO, int pointConf, SkillsType skillType);
  // Distance and direction of the stored pair, then the tree's chance.
  float successProbEvaluation();
  // The ray lists, closest to the ray's direction first; 1 when not empty.
  int teammatesFromPasserEvaluation();
  int opponentsFromPasserEvaluation();
  int playersFromRecieverEvaluation(PlayerTeam playerTeam);
  // The 96 crowd counters.
  int playersStatistics();

  // Teammates I can pass to directly with at least the given chance.
  int receiversRecognition(float passThersholdProb);
  // The maxPassPoints points from the receiver (me for 0) to endPoint.
  void throughPassPoints(AbsPosition* vector, AbsPosition endPoint, int receiverNO);
  // For every teammate the best secure through-pass point, listed when its
  // chance reaches the threshold.
  int throughPassPointRecognition(float passThersholdProb);
  bool throughPassPointSecure(AbsPosition point, int teammateNO);
  // How fresh my view around the point is: 0 seen this cycle, negative older.
  int getPassPointConfidence(AbsPosition targetPoint) const;
  // The chance the teammate fastest to the ball can pass to me; 0 without one.
  float getMyPassConfidence();
  // The best direct-pass candidate (the first of equal chances); 0 and
  // playerNO 0 when there is none.
  float extractMaxPassProb(int& playerNO) const;

  // The stored pair's features: labelled lines, and one comma-separated row
  // in which entries beyond a list's length read "?,?,".
  void logData(std::ostream& os) const;
  void logData2(std::ostream& os) const;

  // The chance the stored pair's pass succeeds, in [0.0325, 0.9795699].
  float decisionTreeStructure() const;
  // Its sub-trees, each called from the one place where it hangs.
  float subTree1() const;
  float subTree2() const;
  float subTree3() const;
  float subTree4() const;
  float subTree5() const;
  float subTree6() const;
  float subTree7() const;
  float subTree8() const;
  float subTree9() const;
  float subTree10() const;
  float subTree11() const;
  float subTree12() const;
  float subTree13() const;
  float subTree14() const;
  float subTree15() const;
  float subTree16() const;
  float subTree17() const;
  float subTree18() const;
  float subTree19() const;
  float subTree20() const;
  float subTree21() const;
  float subTree22() const;
  float subTree23() const;
  float subTree24() const;
  float subTree25() const;
  float subTree26() const;
  float subTree27() const;
  float subTree28() const;
  float subTree29() const;
  float subTree30() const;
  float subTree31() const;
  float subTree32() const;
  float subTree33() const;
  float subTree34() const;
  float subTree35() const;
  float subTree36() const;

  float slowPass, quickPass;
  // Row 0 the receiver's uniform number, row 1 the chance.
  float receiversAndProbs[2][MAX_TEAM_AGENTS] = {};
  float receiversAndProbsThrough[2][MAX_TEAM_AGENTS] = {};
  AbsPosition receiversThroughPoint[MAX_TEAM_AGENTS];  // by uniform number - 1
  int receiversNum = 0, throughPassReceiversNum = 0;

  float senderReceiverDist_ = 0;  // metres
  float passAngle_ = 0;           // field direction of the pass, degrees
  AbsPosition senderPoint_, receiverPoint_;
  int senderNO_ = 0, receiverNO_ = 0;
  int pointConf_ = 0;  // age of the view of the receiver point: 0 now, negative older

  // Players seen from the passer ray (sender towards receiver) and from the
  // receiver ray (back towards the sender), closest to the ray's direction
  // first: dist from the origin, dir relative to the ray.
  RelPosition teammatesFromPasser[PASS_TEAMMATE_ENTRIES];
  int teammateFromPasserNOs[PASS_TEAMMATE_ENTRIES] = {};
  int teammatesFromPasserNO = 0;
  RelPosition opponentsFromPasser[PASS_OPPONENT_ENTRIES];
  int opponentFromPasserNOs[PASS_OPPONENT_ENTRIES] = {};
  int opponentsFromPasserNO = 0;
  RelPosition teammatesFromReciever[PASS_TEAMMATE_ENTRIES];
  int teammateFromRecieverNOs[PASS_TEAMMATE_ENTRIES] = {};
  int teammatesFromRecieverNO = 0;
  RelPosition opponentsFromReciever[PASS_OPPONENT_ENTRIES];
  int opponentFromRecieverNOs[PASS_OPPONENT_ENTRIES] = {};
  int opponentsFromRecieverNO = 0;

  // Crowd counters: players of a team within D metres and A degrees
  // (both strict) of one ray; All is Our plus Opp.
  short int passerOurDistLessThan24AngLessThan24NO, passerOurDistLessThan24AngLessThan12NO,
      passerOurDistLessThan24AngLessThan8NO, passerOurDistLessThan24AngLessThan4NO;
  short int passerOurDistLessThan12AngLessThan24NO, passerOurDistLessThan12AngLessThan12NO,
      passerOurDistLessThan12AngLessThan8NO, passerOurDistLessThan12AngLessThan4NO;
  short int passerOurDistLessThan8AngLessThan24NO, passerOurDistLessThan8AngLessThan12NO,
      passerOurDistLessThan8AngLessThan8NO, passerOurDistLessThan8AngLessThan4NO;
  short int passerOurDistLessThan4AngLessThan24NO, passerOurDistLessThan4AngLessThan12NO,
      passerOurDistLessThan4AngLessThan8NO, passerOurDistLessThan4AngLessThan4NO;
  short int passerOppDistLessThan24AngLessThan24NO, passerOppDistLessThan24AngLessThan12NO,
      passerOppDistLessThan24AngLessThan8NO, passerOppDistLessThan24AngLessThan4NO;
  short int passerOppDistLessThan12AngLessThan24NO, passerOppDistLessThan12AngLessThan12NO,
      passerOppDistLessThan12AngLessThan8NO, passerOppDistLessThan12AngLessThan4NO;
  short int passerOppDistLessThan8AngLessThan24NO, passerOppDistLessThan8AngLessThan12NO,
      passerOppDistLessThan8AngLessThan8NO, passerOppDistLessThan8AngLessThan4NO;
  short int passerOppDistLessThan4AngLessThan24NO, passerOppDistLessThan4AngLessThan12NO,
      passerOppDistLessThan4AngLessThan8NO, passerOppDistLessThan4AngLessThan4NO;
  short int passerAllDistLessThan24AngLessThan24NO, passerAllDistLessThan24AngLessThan12NO,
      passerAllDistLessThan24AngLessThan8NO, passerAllDistLessThan24AngLessThan4NO;
  short int passerAllDistLessThan12AngLessThan24NO, passerAllDistLessThan12AngLessThan12NO,
      passerAllDistLessThan12AngLessThan8NO, passerAllDistLessThan12AngLessThan4NO;
  short int passerAllDistLessThan8AngLessThan24NO, passerAllDistLessThan8AngLessThan12NO,
      passerAllDistLessThan8AngLessThan8NO, passerAllDistLessThan8AngLessThan4NO;
  short int passerAllDistLessThan4AngLessThan24NO, passerAllDistLessThan4AngLessThan12NO,
      passerAllDistLessThan4AngLessThan8NO, passerAllDistLessThan4AngLessThan4NO;
  short int rciverOurDistLessThan24AngLessThan24NO, rciverOurDistLessThan24AngLessThan12NO,
      rciverOurDistLessThan24AngLessThan8NO, rciverOurDistLessThan24AngLessThan4NO;
  short int rciverOurDistLessThan12AngLessThan24NO, rciverOurDistLessThan12AngLessThan12NO,
      rciverOurDistLessThan12AngLessThan8NO, rciverOurDistLessThan12AngLessThan4NO;
  short int rciverOurDistLessThan8AngLessThan24NO, rciverOurDistLessThan8AngLessThan12NO,
      rciverOurDistLessThan8AngLessThan8NO, rciverOurDistLessThan8AngLessThan4NO;
  short int rciverOurDistLessThan4AngLessThan24NO, rciverOurDistLessThan4AngLessThan12NO,
      rciverOurDistLessThan4AngLessThan8NO, rciverOurDistLessThan4AngLessThan4NO;
  short int rciverOppDistLessThan24AngLessThan24NO, rciverOppDistLessThan24AngLessThan12NO,
      rciverOppDistLessThan24AngLessThan8NO, rciverOppDistLessThan24AngLessThan4NO;
  short int rciverOppDistLessThan12AngLessThan24NO, rciverOppDistLessThan12AngLessThan12NO,
      rciverOppDistLessThan12AngLessThan8NO, rciverOppDistLessThan12AngLessThan4NO;
  short int rciverOppDistLessThan8AngLessThan24NO, rciverOppDistLessThan8AngLessThan12NO,
      rciverOppDistLessThan8AngLessThan8NO, rciverOppDistLessThan8AngLessThan4NO;
  short int rciverOppDistLessThan4AngLessThan24NO, rciverOppDistLessThan4AngLessThan12NO,
      rciverOppDistLessThan4AngLessThan8NO, rciverOppDistLessThan4AngLessThan4NO;
  short int rciverAllDistLessThan24AngLessThan24NO, rciverAllDistLessThan24AngLessThan12NO,
      rciverAllDistLessThan24AngLessThan8NO, rciverAllDistLessThan24AngLessThan4NO;
  short int rciverAllDistLessThan12AngLessThan24NO, rciverAllDistLessThan12AngLessThan12NO,
      rciverAllDistLessThan12AngLessThan8NO, rciverAllDistLessThan12AngLessThan4NO;
  short int rciverAllDistLessThan8AngLessThan24NO, rciverAllDistLessThan8AngLessThan12NO,
      rciverAllDistLessThan8AngLessThan8NO, rciverAllDistLessThan8AngLessThan4NO;
  short int rciverAllDistLessThan4AngLessThan24NO, rciverAllDistLessThan4AngLessThan12NO,
      rciverAllDistLessThan4AngLessThan8NO, rciverAllDistLessThan4AngLessThan4NO;

 private:
  // One ray list of a team: its entries, numbers and length, at most
  // capacity of them.
  int rayListEvaluation(AbsPosition origin, AbsPosition towards, PlayerTeam team,
                        RelPosition* list, int* numbers, int capacity) const;
  bool entersRayLists(PlayerTeam team, int no) const;
  bool entersCounters(PlayerTeam team, int no) const;
  void countOnRay(const Ray& ray, int side, PlayerTeam team, AbsPosition position);
};

#endif
