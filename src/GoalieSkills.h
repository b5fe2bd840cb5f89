// The goalkeeper's skills: where it stands in front of our goal, how it gets
// there along its body line while watching the ball, and the catch. The
// skills are members of BasicSkills (declared with the others in
// BasicSkills.h); this header holds the two questions about the danger and
// our goalkeeper's catch that need no skill object.
#ifndef KESTADUN_GOALIE_SKILLS_H
#define KESTADUN_GOALIE_SKILLS_H

// The ball in our penalty area and an opponent reaching it before us and
// before (or nearly with) our fastest teammate.
bool haveDangerousOpponent();

// Our goalkeeper (teammate 1) can kick the ball or has it within
// GOALIE_CATCH_NEAR_DIST.
bool isOurGoalieCatchBall();

#endif
