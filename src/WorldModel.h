// The player's belief about every movable object: one record per object, the
// table that addresses them by kind and number, the global belief with its
// heard-message slots, and the scratch table of a single see.
#ifndef KESTADUN_WORLDMODEL_H
#define KESTADUN_WORLDMODEL_H

#include "Situation.h"
#include "Types.h"

// The base record of every movable object.
class DynamicObjects {
 public:
  ObjectTypes objectType_;
  AbsPosition absPosition_;
  RelPosition relPosition_;
  AbsVelocity absVelocity_;
  RelVelocity relVelocity_;
  UpdateType updateType_;
  int timeInfoChange_;
  int timeInfoChangeUsingSee_;
  int confidence_;
  int velConfidence_;
  char flag_;

  DynamicObjects();
  virtual ~DynamicObjects() {}
  virtual float getHeadDir() const { return 0.0f; }
  virtual float getBodyDir() const { return 0.0f; }
  virtual Stamina getStamina2() const { return Stamina(); }

  ObjectTypes getObjectType() const { return objectType_; }
  bool setObjectType(ObjectTypes t) {
    objectType_ = t;
    return true;
  }
  AbsPosition getAbsPosition() const { return absPosition_; }
  bool setAbsPosition(const AbsPosition& p) {
    absPosition_ = p;
    return true;
  }
  bool setAbsPosition(float x, float y) {
    absPosition_ = AbsCoordinates(x, y);
    return true;
  }
  RelPosition getRelPosition() const { return relPosition_; }
  bool setRelPosition(const RelPosition& p) {
    relPosition_ = p;
    return true;
  }
  AbsVelocity getAbsVelocity() const { return absVelocity_; }
  bool setAbsVelocity(const AbsVelocity& v) {
    absVelocity_ = v;
    return true;
  }
  bool setAbsVelocity(float x, float y) {
    absVelocity_ = AbsCoordinates(x, y);
    return true;
  }
  RelVelocity getRelVelocity() const { return relVelocity_; }
  bool setRelVelocity(const RelVelocity& v) {
    relVelocity_ = v;
    return true;
  }
  UpdateType getUpdateType() const { return updateType_; }
  bool setUpdateType(UpdateType t) {
    updateType_ = t;
    return true;
  }
  int getTimeInfoChange() const { return timeInfoChange_; }
  bool setTimeInfoChange(int t) {
    timeInfoChange_ = t;
    return true;
  }
  int getTimeInfoChangeUsingSee() const { return timeInfoChangeUsingSee_; }
  bool setTimeInfoChangeUsingSee(int t) {
    timeInfoChangeUsingSee_ = t;
    return true;
  }
  int getConfidence() const { return confidence_; }
  bool setConfidence(int c) {
    confidence_ = c;
    return true;
  }
  int getVelConfidence() const { return velConfidence_; }
  bool setVelConfidence(int c) {
    velConfidence_ = c;
    return true;
  }
  char getFlag() const { return flag_; }
  bool setFlag(char f) {
    flag_ = f;
    return true;
  }

  // See merge. The velocity relative to the observer (head frame) from a
  // distance change and direction change; with flag false the ones the see
  // stored in this record.
  RelVelocity calculateDynamicVelocity(bool flag, float distCh, float dirCh, float dist) const;
  // Mean of a prediction and a seen value when the two agree within what
  // the see's quantisation allows, else the seen value.
  int findAvailabilityRanges(AbsCoordinates predict, AbsCoordinates* current,
                             AbsCoordinates* final, AbsCoordinates my, bool velFlag) const;
  // The position stamps of a see: the last change and the last see.
  void stampSeen(int stamp) {
    timeInfoChangeUsingSee_ = stamp;
    timeInfoChange_ = stamp;
    confidence_ = stamp;
  }
};

// The parameters of one heterogeneous type that the movement and stamina
// model reads.
struct MotionParams {
  float playerSpeedMax;
  float playerDecay;
  float dashPowerRate;
  float inertiaMoment;
  float effortMax;
  float effortMin;
  float staminaIncMax;
  float playerSize;
  float kickableArea;
  float maxDashPowerMaxSpeed;
};

class PlayerModel : public DynamicObjects {
 public:
  PlayerTeam playerTeam_;
  char uniformNO_;
  float headDir_;
  float bodyDir_;
  float pointDir_;
  bool isPointedTo_;
  bool tackle_;
  int timeTackle_;
  int playerType_;

  PlayerModel();
  float getHeadDir() const override { return headDir_; }
  float getBodyDir() const override { return bodyDir_; }

  PlayerTeam getTeam() const { return playerTeam_; }
  bool setTeam(PlayerTeam t) {
    playerTeam_ = t;
    return true;
  }
  char getUniformNO() const { return uniformNO_; }
  bool setUniformNO(char no) {
    uniformNO_ = no;
    return true;
  }
  bool setHeadDir(float d) {
    headDir_ = d;
    return true;
  }
  bool setBodyDir(float d) {
    bodyDir_ = d;
    return true;
  }
  float getPointDir() const { return pointDir_; }
  bool setPointDir(float d) {
    pointDir_ = d;
    return true;
  }
  bool isPointedTo() const { return isPointedTo_; }
  bool setPointedTo(bool b) {
    isPointedTo_ = b;
    return true;
  }
  bool isTackled() const { return tackle_; }
  bool setTackled(bool b) {
    tackle_ = b;
    return true;
  }
  int getTimeTackle() const { return timeTackle_; }
  bool setTimeTackle(int t) {
    timeTackle_ = t;
    return true;
  }
  int getPlayerType() const { return playerType_; }
  bool setPlayerType(int t) {
    playerType_ = t;
    return true;
  }
  PlayerModel* getObjectsPointer() { return this; }

  // What-if steps: they change only what is passed in.
  MotionParams motionParams() const;
  Stamina predictionStamina() const;
  bool predictStateAfterDash(float actualDashPower, AbsPosition* absPosition,
                             AbsVelocity* absVelocity, Stamina* stamina, float dir) const;
  bool predictStateAfterTurn(float turnAngle, AbsPosition* absPosition, AbsVelocity* absVelocity,
                             float* bodyDir, float* headDir, Stamina* stamina) const;
  bool predictStaminaAfterDash(double power, Stamina* stamina1) const;
  bool predictStateAfterCommand(const Command& command, AbsPosition& absPosition,
                                AbsVelocity& absVelocity, Stamina& stamina, float& bodyDir,
                                float& headDir, int cycle) const;
  AbsPosition predictPosAfterNrCycles(int cycles, float dashPower, AbsVelocity* absVelocity) const;
  AbsPosition predictPosAfterNrCycles(int cycles, float dashPower) const;
  AbsPosition predictPosAfterCommand(const Command& command, Stamina stamina, int cycle,
                                     AbsVelocity& absVelocity, AbsPosition absPosition) const;

  // See merge: copies one seen player into this record.
  int updateObjectsModel(PlayerModel* temporaryPlayer, AbsPosition myPosition,
                         AbsVelocity myVelocity, float myHeadDir);

  // Cycles to come within desiredDistance of a point: a turn count and a
  // full-power run with this record's type. Works on copies.
  virtual int predictNrCyclesToPoint(AbsPosition desiredPosition, float desiredDistance,
                                     AbsPosition absPosition, AbsVelocity absVelocity,
                                     bool isBodyImportant) const;
  // Cycles to catch the coasting object of the table, 10000 beyond reach.
  int predictNrCyclesToObject(ObjectTypes type, char NO, float desiredDistance) const;
  // Whether body and velocity of this record are trusted in this cycle.
  bool isBodyAndVelocityCorrect(bool& flagBodyCorrect, bool& flagVelocityCorrect) const;
};

class BallModel : public DynamicObjects {
 public:
  AbsPosition prevAbsPosition_;

  BallModel() { objectType_ = BALL; }
  AbsPosition getPrevAbsPosition() const { return prevAbsPosition_; }
  bool setPrevAbsPosition(const AbsPosition& p) {
    prevAbsPosition_ = p;
    return true;
  }
  bool setInfoBackUp() {
    prevAbsPosition_ = absPosition_;
    return true;
  }
  BallModel* getObjectsPointer() { return this; }

  AbsPosition predictPosAfterNrCycles(int cycles, AbsVelocity* absVelocity) const;
  AbsPosition predictPosAfterNrCycles(int cycles) const;
  AbsPosition predictPosAfterCommand(const Command& command, Stamina stamina, float myBodyDir,
                                     float myHeadDir, int cycles, AbsVelocity& ballNextVelocity,
                                     AbsPosition ballNextPosition) const;

  // See merge of the seen ball into this record.
  int updateObjectsModel(DynamicObjects* temporaryBall, AbsPosition myPosition,
                         AbsVelocity myVelocity, AbsPosition systemNoise, float myHeadDir);
  int updateBallLocation(DynamicObjects* temporaryBall, AbsPosition myPosition,
                         AbsVelocity myVelocity, float myHeadDir);
  int updateBallVelocity(DynamicObjects* temporaryBall, AbsPosition myPosition,
                         AbsVelocity myVelocity, AbsPosition systemNoise, float myHeadDir);
  int updateBallForCollision(DynamicObjects* temporaryBall, AbsPosition myPosition,
                             AbsVelocity myVelocity, float myHeadDir);

  // One simulator step from the confirmed kick, given the player's state
  // after its own step.
  bool predictObjectsModel(AbsPosition myPosition, AbsVelocity myVelocity, float myHeadDir,
                           float myEffort, float myBodyDir, float prevHeadDir, float prevBodyDir);
  // Cycles of the decaying roll until the point is within desiredDistance;
  // 10000 when the point is off the path (or the ball rests out of reach).
  int predictNrCyclesToPoint(AbsPosition desiredPosition, float desiredDistance,
                             AbsPosition absPosition, AbsVelocity absVelocity) const;
  // The same count, but 10000 for every ball that never gets there: one
  // that rolls away from the point, comes to rest short of it, or still
  // rolls towards it when the count gives up.
  int predictNrCyclesToReach(AbsPosition desiredPosition, float desiredDistance,
                             AbsPosition absPosition, AbsVelocity absVelocity) const;

 private:
  // The roll of both counts; left is the distance still to go at its end.
  int roll(AbsPosition desiredPosition, float desiredDistance, AbsPosition absPosition,
           AbsVelocity absVelocity, float& left) const;
};

class SelfModel : public PlayerModel {
 public:
  ViewQuality viewQuality_;
  ViewWidth viewWidth_;
  FocusTarget focusTarget_;
  short kickCount_, dashCount_, turnCount_, sayCount_, turnNeckCount_, catchCount_, moveCount_,
      changeViewCount_;
  char armMovable_, armExpires_;
  float armTargetDist_;
  short armTargetDir_, armCount_;
  char focusTargetUniformNO_;
  short focusCount_;
  char tackleExpires_;
  short tackleCount_;
  short temporaryHeadDir_;
  RelVelocity temporaryRelVelocity_;
  Stamina stamina_;
  float prevBodyDir_, prevHeadDir_;
  // Whether the latest see gave my heading from a field line; else it is the
  // belief carried on, off by whatever turn the sense_body has not counted.
  bool headingFromLine_ = true;

  SelfModel();
  Stamina getStamina2() const override { return stamina_; }

  ViewQuality getViewQuality() const { return viewQuality_; }
  bool setViewQuality(ViewQuality q) {
    viewQuality_ = q;
    return true;
  }
  ViewWidth getViewWidth() const { return viewWidth_; }
  bool setViewWidth(ViewWidth w) {
    viewWidth_ = w;
    return true;
  }
  FocusTarget getFocusTarget() const { return focusTarget_; }
  bool setFocusTarget(FocusTarget f) {
    focusTarget_ = f;
    return true;
  }
  short getKickCount() const { return kickCount_; }
  short getDashCount() const { return dashCount_; }
  short getTurnCount() const { return turnCount_; }
  short getSayCount() const { return sayCount_; }
  short getTurnNeckCount() const { return turnNeckCount_; }
  short getCatchCount() const { return catchCount_; }
  short getMoveCount() const { return moveCount_; }
  short getChangeViewCount() const { return changeViewCount_; }
  short getFocusCount() const { return focusCount_; }
  short getTackleCount() const { return tackleCount_; }
  // Stores a counter of the server; one more than before confirms `kind`.
  bool setCounter(short& counter, short value, Actions kind);
  char getArmMovable() const { return armMovable_; }
  bool setArmMovable(char v) {
    armMovable_ = v;
    return true;
  }
  char getArmExpires() const { return armExpires_; }
  bool setArmExpires(char v) {
    armExpires_ = v;
    return true;
  }
  float getArmTargetDist() const { return armTargetDist_; }
  bool setArmTargetDist(float v) {
    armTargetDist_ = v;
    return true;
  }
  short getArmTargetDir() const { return armTargetDir_; }
  bool setArmTargetDir(short v) {
    armTargetDir_ = v;
    return true;
  }
  short getArmCount() const { return armCount_; }
  bool setArmCount(short v) {
    armCount_ = v;
    return true;
  }
  char getFocusTargetUniformNO() const { return focusTargetUniformNO_; }
  bool setFocusTargetUniformNO(char v) {
    focusTargetUniformNO_ = v;
    return true;
  }
  char getTackleExpires() const { return tackleExpires_; }
  bool setTackleExpires(char v) {
    tackleExpires_ = v;
    return true;
  }
  short getTemporaryHeadDir() const { return temporaryHeadDir_; }
  bool setTemporaryHeadDir(short v) {
    temporaryHeadDir_ = v;
    return true;
  }
  RelVelocity getTemporaryRelVelocity() const { return temporaryRelVelocity_; }
  bool setTemporaryRelVelocity(const RelVelocity& v) {
    temporaryRelVelocity_ = v;
    return true;
  }
  Stamina getStamina() const { return stamina_; }
  bool setStamina(const Stamina& s) {
    stamina_ = s;
    return true;
  }
  float getPrevBodyDir() const { return prevBodyDir_; }
  float getPrevHeadDir() const { return prevHeadDir_; }
  bool setInfoBackUp() {
    prevBodyDir_ = bodyDir_;
    prevHeadDir_ = headDir_;
    return true;
  }
  // Caps the sensed speed at the fastest any type may run.
  bool checkVelocityRanges();

  // One simulator step from the confirmed move, dash and turn; stepPosition
  // false keeps the position and applies the turn, neck and sensed speed.
  bool predictObjectsModel(bool stepPosition = true);
  // Cycles of own dashes with `stamina` and the stamina floor.
  using PlayerModel::predictNrCyclesToPoint;
  int predictNrCyclesToPoint(AbsPosition desiredPosition, float desiredDistance,
                             AbsPosition absPosition, AbsVelocity absVelocity, Stamina stamina,
                             bool isBodyImportant) const;
};

// The object table: addresses the records by kind and number.
class DynamicObjectsModel {
 public:
  PlayerModel teammatePlayersModel_[MAX_TEAM_AGENTS];
  PlayerModel opponentPlayersModel_[MAX_TEAM_AGENTS];
  PlayerModel unknownPlayersModel_[MAX_ALL_AGENTS];
  BallModel ballModel_;
  SelfModel selfModel_;
  char unknownPlayersNum_;
  short teammateGoalieNO_;
  short opponentGoalieNO_;

  DynamicObjectsModel();

  bool setObjectsAbsPosition(ObjectTypes type, char NO, const AbsPosition& p);
  bool setObjectsAbsPosition(ObjectTypes type, char NO, float x, float y);
  AbsPosition getObjectsAbsPosition(ObjectTypes type, char NO) const;
  bool setObjectsAbsVelocity(ObjectTypes type, char NO, const AbsVelocity& v);
  bool setObjectsAbsVelocity(ObjectTypes type, char NO, float x, float y);
  AbsVelocity getObjectsAbsVelocity(ObjectTypes type, char NO) const;
  bool setObjectsRelPosition(ObjectTypes type, char NO, const RelPosition& p);
  bool setObjectsRelPosition(ObjectTypes type, char NO, float dist, float dir);
  RelPosition getObjectsRelPosition(ObjectTypes type, char NO) const;
  bool setObjectsRelVelocity(ObjectTypes type, char NO, const RelVelocity& v);
  bool setObjectsRelVelocity(ObjectTypes type, char NO, float dist, float dir);
  RelVelocity getObjectsRelVelocity(ObjectTypes type, char NO) const;
  bool setObjectsConfidence(ObjectTypes type, char NO, int stamp);
  int getObjectsConfidence(ObjectTypes type, char NO) const;
  bool setObjectsVelConfidence(ObjectTypes type, char NO, int stamp);
  int getObjectsVelConfidence(ObjectTypes type, char NO) const;
  bool setObjectsTimeInfoChange(ObjectTypes type, char NO, int cycle);
  int getObjectsTimeInfoChange(ObjectTypes type, char NO) const;
  bool setObjectsTimeInfoChangeUsingSee(ObjectTypes type, char NO, int cycle);
  int getObjectsTimeInfoChangeUsingSee(ObjectTypes type, char NO) const;
  bool setObjectsFlag(ObjectTypes type, char NO, char flag);
  char getObjectsFlag(ObjectTypes type, char NO) const;
  bool setObjectsUpdateType(ObjectTypes type, char NO, UpdateType t);
  UpdateType getObjectsUpdateType(ObjectTypes type, char NO) const;

  bool setPlayerType(ObjectTypes type, char NO, int playerType);
  int getPlayerType(ObjectTypes type, char NO) const;
  bool setPlayerHeadDir(ObjectTypes type, char NO, float dir);
  float getPlayerHeadDir(ObjectTypes type, char NO) const;
  bool setPlayerBodyDir(ObjectTypes type, char NO, float dir);
  float getPlayerBodyDir(ObjectTypes type, char NO) const;
  bool setPlayerPointDir(ObjectTypes type, char NO, float dir);
  float getPlayerPointDir(ObjectTypes type, char NO) const;
  bool setPlayerPointedTo(ObjectTypes type, char NO, bool b);
  bool isPlayerPointedTo(ObjectTypes type, char NO) const;
  bool setPlayerTackled(ObjectTypes type, char NO, bool b);
  bool isPlayerTackled(ObjectTypes type, char NO) const;
  bool isPlayerTackled(ObjectTypes type, char NO, int expireThr) const;
  int getPlayerTimeTackle(ObjectTypes type, char NO) const;
  bool setPlayerTeam(ObjectTypes type, char NO, PlayerTeam team);
  PlayerTeam getPlayerTeam(ObjectTypes type, char NO) const;

  // The records themselves, without the own-number rule.
  PlayerModel* getPlayerPointer(ObjectTypes type, short NO);
  BallModel* getBallPointer() { return &ballModel_; }

  short getMyUniformNO() const { return selfModel_.uniformNO_; }
  bool setMyUniformNO(short no) {
    selfModel_.uniformNO_ = static_cast<char>(no);
    return true;
  }
  AbsPosition getMyAbsPosition() const { return selfModel_.absPosition_; }
  bool setMyAbsPosition(double x, double y);
  RelPosition getMyRelPosition() const { return selfModel_.relPosition_; }
  bool setMyRelPosition(const RelPosition& p) {
    selfModel_.relPosition_ = p;
    return true;
  }
  AbsVelocity getMyAbsVelocity() const { return selfModel_.absVelocity_; }
  bool setMyAbsVelocity(const AbsVelocity& v) {
    selfModel_.absVelocity_ = v;
    return true;
  }
  RelVelocity getMyRelVelocity() const { return selfModel_.relVelocity_; }
  bool setMyRelVelocity(const RelVelocity& v) {
    selfModel_.relVelocity_ = v;
    return true;
  }
  float getMyBodyDir() const { return selfModel_.getBodyDir(); }
  bool setMyBodyDir(float d) {
    selfModel_.bodyDir_ = d;
    return true;
  }
  float getMyHeadDir() const { return selfModel_.getHeadDir(); }
  bool isMyHeadingFromLine() const { return selfModel_.headingFromLine_; }
  void setMyHeadingFromLine(bool fromLine) { selfModel_.headingFromLine_ = fromLine; }
  bool setMyHeadDir(float d) {
    selfModel_.headDir_ = d;
    return true;
  }
  short getMyTemporaryHeadDir() const { return selfModel_.temporaryHeadDir_; }
  bool setMyTemporaryHeadDir(short d) {
    selfModel_.temporaryHeadDir_ = d;
    return true;
  }
  RelVelocity getMyTemporaryRelVelocity() const { return selfModel_.temporaryRelVelocity_; }
  bool setMyTemporaryRelVelocity(const RelVelocity& v) {
    selfModel_.temporaryRelVelocity_ = v;
    return true;
  }
  float getMyStamina() const { return selfModel_.stamina_.stamina; }
  bool setMyStamina(float s) {
    selfModel_.stamina_.stamina = s;
    return true;
  }
  float getMyEffort() const { return selfModel_.stamina_.effort; }
  bool setMyEffort(float e) {
    selfModel_.stamina_.effort = e;
    return true;
  }
  float getMyRecovery() const { return selfModel_.stamina_.recovery; }
  Stamina getMyStamina2() const { return selfModel_.getStamina2(); }
  ViewQuality getMyViewQuality() const { return selfModel_.viewQuality_; }
  bool setMyViewQuality(ViewQuality q) {
    selfModel_.viewQuality_ = q;
    return true;
  }
  ViewWidth getMyViewWidth1() const { return selfModel_.viewWidth_; }
  bool setMyViewWidth(ViewWidth w) {
    selfModel_.viewWidth_ = w;
    return true;
  }
  int getMyViewWidth() const;
  int getMyViewFrequency(ViewWidth width, ViewQuality quality, bool given) const;
  bool setMyFocusTarget(FocusTarget f) {
    selfModel_.focusTarget_ = f;
    return true;
  }
  bool setMyFocusTargetUniformNO(char no) {
    selfModel_.focusTargetUniformNO_ = no;
    return true;
  }
  bool setMyKickCount(short c) { return selfModel_.setCounter(selfModel_.kickCount_, c, DID_KICK); }
  bool setMyDashCount(short c) { return selfModel_.setCounter(selfModel_.dashCount_, c, DID_DASH); }
  bool setMyTurnCount(short c) { return selfModel_.setCounter(selfModel_.turnCount_, c, DID_TURN); }
  bool setMySayCount(short c) { return selfModel_.setCounter(selfModel_.sayCount_, c, DID_SAY); }
  bool setMyTurnNeckCount(short c) {
    return selfModel_.setCounter(selfModel_.turnNeckCount_, c, DID_TURN_NECK);
  }
  bool setMyCatchCount(short c) {
    return selfModel_.setCounter(selfModel_.catchCount_, c, DID_CATCH);
  }
  bool setMyMoveCount(short c) { return selfModel_.setCounter(selfModel_.moveCount_, c, DID_MOVE); }
  bool setMyChangeViewCount(short c) {
    return selfModel_.setCounter(selfModel_.changeViewCount_, c, DID_CHANGE_VIEW);
  }
  bool setMyFocusCount(short c) {
    return selfModel_.setCounter(selfModel_.focusCount_, c, DID_ATTENTION);
  }
  bool setMyTackleCount(short c) {
    return selfModel_.setCounter(selfModel_.tackleCount_, c, DID_TACKLE);
  }
  bool setMyArmMovable(char v) { return selfModel_.setArmMovable(v); }
  bool setMyArmExpires(char v) { return selfModel_.setArmExpires(v); }
  bool setMyArmTargetDist(float v) { return selfModel_.setArmTargetDist(v); }
  bool setMyArmTargetDir(short v) { return selfModel_.setArmTargetDir(v); }
  bool setMyArmCount(short v) { return selfModel_.setArmCount(v); }
  bool setMyTackleExpires(char v) { return selfModel_.setTackleExpires(v); }
  char getMyTackleExpires() const { return selfModel_.tackleExpires_; }
  bool incUnknownPlayersNum() {
    unknownPlayersNum_++;
    return true;
  }
  char getUnknownPlayersNum() const { return unknownPlayersNum_; }

  bool setOurGoalieNO(short no) {
    teammateGoalieNO_ = no;
    return true;
  }
  bool setTheirGoalieNO(short no) {
    opponentGoalieNO_ = no;
    return true;
  }
  bool isOurGoalieValid() const { return isGoalieNumber(teammateGoalieNO_); }
  short getOurGoalieNO() const { return isOurGoalieValid() ? teammateGoalieNO_ : 1; }
  // Whether a see has shown their goalkeeper with his number. Until one
  // does, their goalkeeper is opponent 1, the number keepers wear, and every
  // rule that asks for him reads that record (never the empty slot 0).
  bool isTheirGoalieKnown() const { return isUniformNumber(opponentGoalieNO_); }
  short getTheirGoalieNO() const { return isTheirGoalieKnown() ? opponentGoalieNO_ : 1; }
  bool amIGoalie() const { return getMyUniformNO() == teammateGoalieNO_; }
  bool isOpponentPlayerGoalie(short NO) const { return NO == getTheirGoalieNO(); }

  // Trust and aging of the records.
  bool isObjectVisible(ObjectTypes type, char NO) const;
  float maxTraveledDist(PlayerTeam team, int uniformNO) const;
  // The record a newly recognised player of `team` may take; -1 for none.
  int getEmptySpaceForSet(PlayerTeam team) const;

 protected:
  // The record a kind and number address: SELF, or TEAMMATE with the own
  // number, is the own record; a number outside its array addresses nothing.
  const DynamicObjects* object(ObjectTypes type, char NO) const;
  DynamicObjects* object(ObjectTypes type, char NO);
  const PlayerModel* player(ObjectTypes type, char NO) const;
  PlayerModel* player(ObjectTypes type, char NO);
  // Without the own-number rule: TEAMMATE is always the teammate entry.
  const PlayerModel* numberedPlayer(ObjectTypes type, char NO) const;
  int stampToConfidence(const DynamicObjects* o, int stamp) const;
  // One field of the addressed record; nothing, or `none`, for no record.
  template <class T>
  bool setObjectField(ObjectTypes type, char NO, T DynamicObjects::*field, const T& value) {
    if (DynamicObjects* o = object(type, NO)) o->*field = value;
    return true;
  }
  template <class T>
  T objectField(ObjectTypes type, char NO, T DynamicObjects::*field, T none) const {
    const DynamicObjects* o = object(type, NO);
    return o ? o->*field : none;
  }
  template <class T>
  bool setPlayerField(ObjectTypes type, char NO, T PlayerModel::*field, const T& value) {
    if (PlayerModel* p = player(type, NO)) p->*field = value;
    return true;
  }
  template <class T>
  T playerField(ObjectTypes type, char NO, T PlayerModel::*field, T none) const {
    const PlayerModel* p = player(type, NO);
    return p ? p->*field : none;
  }
  static bool isGoalieNumber(short no) { return no >= 0 && no <= 11; }
};

// One heard-message slot.
struct Aurial {
  IMessageSender iMessageSender_ = IMS_SELF;
  char message_[SAY_MSG_SIZE] = {0};
  float dir_ = {};
  char uniformNO_ = {};
  char aurialFlag_ = {};
  bool process_ = true;  // true: free
  Time time_ = {};
};

class TemporaryWorldModel;

class WorldModel : public DynamicObjectsModel {
 public:
  AbsPosition myPredictedPos_;
  int time_;
  char aurialNO_;
  Aurial aurialModel_[AURIAL_MODEL_MAX];
  AbsPosition systemNoise_;

  WorldModel();
  int initialize();
  int initializeDuringMatch();

  bool setMyPredictedPos(const AbsPosition& p) {
    myPredictedPos_ = p;
    return true;
  }
  AbsPosition getMyPredictedPos() const { return myPredictedPos_; }
  // The players 1..11 of one team, those at least minConf fresh, to the log
  // at `level`; nothing else changes.
  int logPlayersModel(PlayerTeam team, int level, int minConf) const;
  bool setSystemNoise(const AbsPosition& p) {
    systemNoise_ = p;
    return true;
  }
  AbsPosition getSystemNoise() const { return systemNoise_; }
  bool setMyInfoBackUp() { return selfModel_.setInfoBackUp(); }
  bool setBallInfoBackUp() { return ballModel_.setInfoBackUp(); }
  bool setTime(int t) {
    time_ = t;
    return true;
  }
  int getTime() const { return time_; }
  bool setAurialNO(char no) {
    aurialNO_ = no;
    return true;
  }
  char aurialCount() const { return aurialNO_; }

  // Heard slots; a slot number outside 0..19 addresses nothing. `out` of
  // getAurialMessage must hold SAY_MSG_SIZE characters.
  bool setAurialMessage(short no, const char* message);
  bool getAurialMessage(short no, char* out) const;
  bool setIMessageSender(short no, IMessageSender s);
  IMessageSender getIMessageSender(short no) const;
  bool setAurialUniformNO(short no, char uniformNO);
  char getAurialUniformNO(short no) const;
  bool setAurialDir(short no, float dir);
  float getAurialDir(short no) const;
  bool setAurialFlag(short no, char flag);
  char getAurialFlag(short no) const;
  bool setAurialTime(short no, int time);
  int getAurialTime(short no) const;
  bool setAurialProcess(short no, bool process);
  bool isAurialProcess(short no) const;
  short getFreeAurialNO() const;
  int cleanOldAurial();

  // What-if predictions on copies; the belief never changes. TEAMMATE is
  // the teammate entry even for the own number.
  AbsPosition predictObjectsPosAfterNrCycles(ObjectTypes type, char NO, int cycles,
                                             float dashPower) const;
  AbsPosition predictObjectsPosAfterNrCycles(ObjectTypes type, char NO, int cycles,
                                             AbsVelocity* absVelocity, float dashPower) const;
  AbsPosition predictObjectsPosAfterNrCycles(ObjectTypes type, char NO, int cycles,
                                             AbsVelocity* absVelocity, AbsPosition absPosition,
                                             float dashPower) const;
  bool predictPlayerStateAfterTurn(ObjectTypes type, char NO, float turnAngle,
                                   AbsPosition* absPosition, AbsVelocity* absVelocity,
                                   float* bodyDir, float* headDir, Stamina* stamina) const;
  bool predictPlayerStateAfterTurn(ObjectTypes type, char NO, float turnAngle,
                                   AbsPosition* absPosition, AbsVelocity* absVelocity,
                                   float* bodyDir, Stamina* stamina) const;
  bool predictPlayerStateAfterDash(ObjectTypes type, char NO, float actualDashPower,
                                   AbsPosition* absPosition, AbsVelocity* absVelocity,
                                   Stamina* stamina, float dir) const;
  bool predictPlayerStaminaAfterDash(ObjectTypes type, char NO, double power,
                                     Stamina* stamina) const;
  bool predictPlayerStateAfterCommand(ObjectTypes type, char NO, const Command& command,
                                      AbsPosition& absPosition, AbsVelocity& absVelocity,
                                      Stamina& stamina, float& bodyDir, float& headDir,
                                      int cycle) const;
  bool predictPlayerStateAfterCommand(ObjectTypes type, char NO, const Command& command,
                                      AbsPosition& absPosition, float& bodyDir, int cycle) const;
  AbsPosition predictObjectsPosAfterCommand(ObjectTypes type, char NO, const Command& command,
                                            int cycle) const;
  AbsPosition predictObjectsPosAfterCommand(ObjectTypes type, char NO, const Command& command,
                                            int cycle, AbsVelocity& absVelocity) const;
  AbsPosition predictObjectsPosAfterCommand(ObjectTypes type, char NO, const Command& command,
                                            int cycle, AbsVelocity& absVelocity,
                                            AbsPosition absPosition) const;
  bool isBallKickableAfterCommand(const Command& command, ObjectTypes type, char NO) const;
  bool isCollisionAfterCommand(ObjectTypes type, char NO, const Command& command, int i) const;
  bool isCollisionAfterNrCycles(ObjectTypes type, char NO, int i) const;
  static float collisionDoubt(double playerMoved, double ballMoved);
  // How far I stay clear of the ball over the coming `cycles` cycles when I
  // send `first`, then `second` (EMPTY for nothing), and coast after that
  // while the ball rolls on: the least of my distance to it each cycle less
  // the sizes of the two and the prediction's doubt. Below 0 we meet.
  float ballClearanceAfterCommands(const Command& first, const Command& second, int cycles) const;
  AbsPosition posAfterCommandAndCollisionWithPlayer(ObjectTypes object1, char NO1,
                                                    const Command& command, float body1,
                                                    ObjectTypes object2, char NO2) const;

  // Hand-over of the localised own state; false when the prediction was kept.
  bool setMyInfo(TemporaryWorldModel* temporaryWorldModel, int fixedObjectNO);

  // See merge.
  int update(DynamicObjectsModel* temporaryWorldModel);
  int unknownRecognition(DynamicObjectsModel* temporaryWorldModel);
  int cleanUnknowns();
  // The reset of a stopped game: the cleared records are forgotten and the
  // own directions kept.
  int resetAtStop();

  // The believed ball: where it is and how far from the own position.
  AbsPosition ballPosition() const { return getObjectsAbsPosition(BALL, 0); }
  float believedBallDistance() const {
    return getMyAbsPosition().dist(ballPosition());
  }
  // The ball's stored relative distance: as last seen, or as the dead
  // reckoning carried it on; a heard ball moves the believed ball, not this.
  float storedBallDistance() const { return getObjectsRelPosition(BALL, 0).dist; }

  // Ball contact.
  bool isBallKickable(ObjectTypes type, char NO) const;
  bool willBeBallKickable(ObjectTypes type, char NO) const;
  bool isPointInKickableArea(AbsPosition desiredPoint, AbsPosition playerAbsPosition) const;
  bool isPointInCatchableArea(AbsCoordinates desiredPoint, AbsPosition playerAbsPosition) const;
  bool isBallCatchable(ObjectTypes type) const;
  bool isBallInOurPenaltyArea() const;
  bool isBallInTheirPenaltyArea() const;
  bool isBallLost() const;
  // With a margin the tackle area is grown by it on every side.
  double tackleSuccess(AbsPosition ball, AbsPosition position, float body, float margin = 0) const;
  double tackleSuccess(ObjectTypes type, char NO) const;
  bool isPlayerBodyDirSetCorrect(ObjectTypes type, char NO) const;

  // Nearest players: a uniform number (0 for none) and its distance in dist
  // (10000 for none).
  int getNearestObjectInSetToPoint(PlayerTeam teamSet, AbsPosition desiredPoint, float& dist,
                                   bool useGoalie, int conf, int NO) const;
  int getNearestObjectInSetToLine(PlayerTeam teamSet, Line desiredLine, float& dist,
                                  bool useGoalie, int conf, short NO) const;
  int getNearestObjectInSetToLineForAttacker(PlayerTeam teamSet, Line desiredLine, float& dist,
                                             bool useGoalie, int conf, short NO) const;
  int getNearestObjInFormationToPoint(AbsPosition targetPoint, float& dist, bool useGoalie) const;

  // Offside lines and positions.
  bool createOffsideSegment();
  bool maybeInOffside() const;
  bool isOffside() const { return maybeInOffside(); }
  float calculateMaxAllowableXPos() const;
  AbsPosition getStrategicPosition(char NO) const;
  bool haveIPriority(short NO) const;

  // Dead reckoning: steps the own record and the ball one cycle from the
  // commands the latest sense_body confirmed; the other players only get the
  // cycle stamp. stepPosition false keeps the own position and applies the
  // rest of the own step (turn, neck, sensed speed): for a cycle in which
  // localisation already fell back to the predicted own position, which holds
  // this step's move already.
  bool predict(bool stepPosition = true);

  // Cycles to a point, on copies. TEAMMATE is the teammate entry even for
  // the own number; UNKNOWN and other kinds give 0.
  bool objectBodyAndVelocityInWorldModelIsCorrect(ObjectTypes type, char NO,
                                                  bool& flagBodyCorrect,
                                                  bool& flagVelocityCorrect) const;
  int predictNrCyclesToPoint(ObjectTypes type, char NO, AbsPosition desiredPosition,
                             float desiredDistance, bool isBodyImportant) const;
  // The ball's cycles to come within desiredDistance of a point, 10000 when
  // it never gets there (BallModel::predictNrCyclesToReach).
  int predictBallCyclesToReach(AbsPosition desiredPosition, float desiredDistance) const;
  int predictNrCyclesToPoint(ObjectTypes type, char NO, AbsPosition desiredPosition,
                             float desiredDistance, AbsPosition absPosition,
                             bool isBodyImportant) const;
  int predictNrCyclesToPoint(ObjectTypes type, char NO, AbsPosition desiredPosition,
                             float desiredDistance, AbsPosition absPosition,
                             AbsVelocity absVelocity, Stamina stamina, bool isBodyImportant) const;
  // The state after at most desiredCycles towards the point; true when it is
  // reached within them. With `current` the seen body and velocity are used
  // as far as they are trusted, else bodyDir and absVelocity as passed.
  bool predictObjectsStateAfterNrCyclesToPoint(ObjectTypes type, char NO,
                                               AbsPosition desiredPosition, float desiredDistance,
                                               int desiredCycles, AbsPosition& absPosition,
                                               AbsVelocity& absVelocity, float& bodyDir,
                                               int& cycles, bool current) const;
  // Cycles for one object to catch another that coasts, 10000 beyond reach.
  int predictNrCyclesFromObjectToObject(ObjectTypes fromType, char fromNO, ObjectTypes toType,
                                        char toNO, float desiredDistance) const;

 private:
  // The first of numbers 1..11 of a team with the strictly smallest
  // measure, under the common filters of the nearest-player queries.
  template <class Measure>
  int nearestInSet(PlayerTeam teamSet, float& dist, bool useGoalie, int conf, int NO,
                   Measure measure) const;
  // One player seen without a number into record `record` (matched or
  // placed).
  int mergeUnknown(PlayerModel* record, PlayerModel* seen, int stamp, bool matched);
  int mergeBall(DynamicObjectsModel* temporaryWorldModel, int stamp, GameState gameState);
  int mergeNumberedPlayers(PlayerModel* records, PlayerModel* seen, int stamp);

  // The record a prediction is for: the teammate and opponent entries taken
  // literally, the own record for SELF, the ball for BALL.
  const PlayerModel* predictedPlayer(ObjectTypes type, char NO) const;
  const DynamicObjects* predictedObject(ObjectTypes type, char NO) const;
  Aurial* slot(short no);
  const Aurial* slot(short no) const;
  template <class T>
  bool setSlotField(short no, T Aurial::*field, T value) {
    if (Aurial* a = slot(no)) a->*field = value;
    return true;
  }
  template <class T>
  T slotField(short no, T Aurial::*field, T none) const {
    const Aurial* a = slot(no);
    return a ? a->*field : none;
  }
};

// The scratch table of one see, filled by the parser. The self-localisation
// works on it later.
class TemporaryWorldModel : public DynamicObjectsModel {
 public:
  short fixedObjectCounter_;
  Convex predictedConvex_;
  FixedObject* fixedObject_;
  AbsCoordinates point_[4];
  short selfDir_;
  short usedFlagsNO_;  // flags that took part in the latest localisation

  TemporaryWorldModel();
  int setFixedObject(FixedObject* fixedObject) {
    fixedObject_ = fixedObject;
    return 1;
  }
  int initialize();

  // Self-localisation of one see.
  // A line of this see whose distance a field allows.
  bool anyLineIsVisible() const;
  int createPredictedConvex(float x, float y);
  int updateMyLocation();
  int updateMyVelocity(RelVelocity relVelocity, RelVelocity tempRelVelocity);
  int setAbsVariables();
  int setAbsVariables(AbsPosition myPos);
  int computeSelfDir();
  int computeMinDist(short from, short* order);
  int createTrapzoid(float dist, float dir, float x, float y);
  int computeVelocityDataMark(short* out) const;
  short getUsedFlagsNO() const { return usedFlagsNO_; }

 private:
  // Named flags with a seen distance a field allows place the player;
  // nameless ones, direction-only ones and corrupt ones do not.
  bool isUsableFlag(const Markers& m) const;
  // The line of this see the head direction is taken from, null for none.
  const Lines* headLine() const;
  // A ball or player seen where no field allows (kilometres off, at a
  // negative distance) leaves the see; one seen moving faster than anything
  // on the field keeps only its position. Such entries are corrupt.
  void discardImpossibleObjects();
};

extern WorldModel worldModel;

#endif
