#include "SmartSkills.h"

Pass::Pass() {
  // A pass object held outside zero-filled storage starts from the same clean
  // lists, since the tree reads entries beyond the list lengths too.
  for (RelPosition& p : teammatesFromPasser) p = RelPosition(0, 0);
  for (RelPosition& p : opponentsFromPasser) p = RelPosition(0, 0);
  for (RelPosition& p : teammatesFromReciever) p = RelPosition(0, 0);
  for (RelPosition& p : opponentsFromReciever) p = RelPosition(0, 0);
  initialize();
  slowPass = PASS_SLOW_SPEED;
  quickPass = PASS_QUICK_SPEED;
}

int Pass::initialize() {
  teammatesFromPasserNO = opponentsFromPasserNO = 0;
  teammatesFromRecieverNO = opponentsFromRecieverNO = 0;
  passerOurDistLessThan24AngLessThan24NO = passerOurDistLessThan24AngLessThan12NO =
      passerOurDistLessThan24AngLessThan8NO = passerOurDistLessThan24AngLessThan4NO = 0;
  passerOurDistLessThan12AngLessThan24NO = passerOurDistLessThan12AngLessThan12NO =
      passerOurDistLessThan12AngLessThan8NO = passerOurDistLessThan12AngLessThan4NO = 0;
  passerOurDistLessThan8AngLessThan24NO = passerOurDistLessThan8AngLessThan12NO =
      passerOurDistLessThan8AngLessThan8NO = passerOurDistLessThan8AngLessThan4NO = 0;
  passerOurDistLessThan4AngLessThan24NO = passerOurDistLessThan4AngLessThan12NO =
      passerOurDistLessThan4AngLessThan8NO = passerOurDistLessThan4AngLessThan4NO = 0;
  passerOppDistLessThan24AngLessThan24NO = passerOppDistLessThan24AngLessThan12NO =
      passerOppDistLessThan24AngLessThan8NO = passerOppDistLessThan24AngLessThan4NO = 0;
  passerOppDistLessThan12AngLessThan24NO = passerOppDistLessThan12AngLessThan12NO =
      passerOppDistLessThan12AngLessThan8NO = passerOppDistLessThan12AngLessThan4NO = 0;
  passerOppDistLessThan8AngLessThan24NO = passerOppDistLessThan8AngLessThan12NO =
      passerOppDistLessThan8AngLessThan8NO = passerOppDistLessThan8AngLessThan4NO = 0;
  passerOppDistLessThan4AngLessThan24NO = passerOppDistLessThan4AngLessThan12NO =
      passerOppDistLessThan4AngLessThan8NO = passerOppDistLessThan4AngLessThan4NO = 0;
  passerAllDistLessThan24AngLessThan24NO = passerAllDistLessThan24AngLessThan12NO =
      passerAllDistLessThan24AngLessThan8NO = passerAllDistLessThan24AngLessThan4NO = 0;
  passerAllDistLessThan12AngLessThan24NO = passerAllDistLessThan12AngLessThan12NO =
      passerAllDistLessThan12AngLessThan8NO = passerAllDistLessThan12AngLessThan4NO = 0;
  passerAllDistLessThan8AngLessThan24NO = passerAllDistLessThan8AngLessThan12NO =
      passerAllDistLessThan8AngLessThan8NO = passerAllDistLessThan8AngLessThan4NO = 0;
  passerAllDistLessThan4AngLessThan24NO = passerAllDistLessThan4AngLessThan12NO =
      passerAllDistLessThan4AngLessThan8NO = passerAllDistLessThan4AngLessThan4NO = 0;
  rciverOurDistLessThan24AngLessThan24NO = rciverOurDistLessThan24AngLessThan12NO =
      rciverOurDistLessThan24AngLessThan8NO = rciverOurDistLessThan24AngLessThan4NO = 0;
  rciverOurDistLessThan12AngLessThan24NO = rciverOurDistLessThan12AngLessThan12NO =
      rciverOurDistLessThan12AngLessThan8NO = rciverOurDistLessThan12AngLessThan4NO = 0;
  rciverOurDistLessThan8AngLessThan24NO = rciverOurDistLessThan8AngLessThan12NO =
      rciverOurDistLessThan8AngLessThan8NO = rciverOurDistLessThan8AngLessThan4NO = 0;
  rciverOurDistLessThan4AngLessThan24NO = rciverOurDistLessThan4AngLessThan12NO =
      rciverOurDistLessThan4AngLessThan8NO = rciverOurDistLessThan4AngLessThan4NO = 0;
  rciverOppDistLessThan24AngLessThan24NO = rciverOppDistLessThan24AngLessThan12NO =
      rciverOppDistLessThan24AngLessThan8NO = rciverOppDistLessThan24AngLessThan4NO = 0;
  rciverOppDistLessThan12AngLessThan24NO = rciverOppDistLessThan12AngLessThan12NO =
      rciverOppDistLessThan12AngLessThan8NO = rciverOppDistLessThan12AngLessThan4NO = 0;
  rciverOppDistLessThan8AngLessThan24NO = rciverOppDistLessThan8AngLessThan12NO =
      rciverOppDistLessThan8AngLessThan8NO = rciverOppDistLessThan8AngLessThan4NO = 0;
  rciverOppDistLessThan4AngLessThan24NO = rciverOppDistLessThan4AngLessThan12NO =
      rciverOppDistLessThan4AngLessThan8NO = rciverOppDistLessThan4AngLessThan4NO = 0;
  rciverAllDistLessThan24AngLessThan24NO = rciverAllDistLessThan24AngLessThan12NO =
      rciverAllDistLessThan24AngLessThan8NO = rciverAllDistLessThan24AngLessThan4NO = 0;
  rciverAllDistLessThan12AngLessThan24NO = rciverAllDistLessThan12AngLessThan12NO =
      rciverAllDistLessThan12AngLessThan8NO = rciverAllDistLessThan12AngLessThan4NO = 0;
  rciverAllDistLessThan8AngLessThan24NO = rciverAllDistLessThan8AngLessThan12NO =
      rciverAllDistLessThan8AngLessThan8NO = rciverAllDistLessThan8AngLessThan4NO = 0;
  rciverAllDistLessThan4AngLessThan24NO = rciverAllDistLessThan4AngLessThan12NO =
      rciverAllDistLessThan4AngLessThan8NO = rciverAllDistLessThan4AngLessThan4NO = 0;
  return 1;
}
