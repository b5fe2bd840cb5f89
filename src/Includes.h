// Named constants shared by every component. A constant is named here once.
#ifndef KESTADUN_INCLUDES_H
#define KESTADUN_INCLUDES_H

// Numerics. This value of pi, not the full-precision one, is what every
// degree/radian conversion uses.
const double PI = 3.141593;
const double EPSILON = 1e-4;
const double RANGE = 1e-12;
// Lines whose directions differ by less than this sine are parallel: a
// line keeps its ray's direction only to the float rounding of the origin,
// so one direction at two origins must not make them meet far off.
const double PARALLEL_SINE = 1e-5;
const int INFINIT = 10000;       // none, unreachable, no intersection
const int MIN_INFINITY = -1000;  // a missing value; a stamp that forgets an object
// The highest server cycle believed, over eleven days of play: stamps, ages and
// cycles a few hundred ahead stay far inside an int.
const int MAX_SERVER_CYCLE = 10000000;

#define sqr(x) ((x) * (x))

// Confidence levels: stamp minus the current server cycle.
const int BEST_CONF = -1;
const int VERY_GOOD_CONF = -3;
const int GOOD_CONF = -5;
const int THERSHOLD_CONF = -9;
// The position stamp of the belief's start state: no sighting in play.
const int START_STAMP = 0;

// Sizes of the world model.
const int MAX_TEAM_AGENTS = 12;      // uniform numbers 1..11, slot 0 unused
const int MAX_ALL_AGENTS = 22;       // players seen without a number
const int AURIAL_MODEL_MAX = 20;     // heard-message slots
// Flags of a heard slot: 2 for a message heard from a direction, 1 for one
// without and for every teammate's message.
const char AURIAL_FLAG_PLAIN = 1;
const char AURIAL_FLAG_DIRECTED = 2;
const int SAY_MSG_SIZE = 2700;       // room of one heard-message slot
const int FLAG_NUM = 55;             // flags and goals of the field
const int LINE_NUM = 2;              // field lines kept from one see
const float UNKNOWN_DIST = 40.0f;    // distance of an object seen by direction only
// Farther than anything can be from a player near the field (the outer
// flags span 115 x 78 m, about 139 m corner to corner): a see that reports
// more, or a negative distance, is corrupt in that entry.
const float MAX_SEEN_DIST = 200.0f;
// Faster, in metres a cycle, than anything moves relative to a player (the
// ball at most 3, a player about 1.2): a speed above it is corrupt.
const float MAX_SEEN_SPEED = 10.0f;
const int HETERO_PLAYER_TYPES_MAX = 18;  // player types the server may send
const int HEARD_TEXT_MAX_CHARS = 14; // a teammate's say is at most 10; room to spare

// What-if predictions.
const float OTHER_PLAYER_STAMINA = 4000;   // stamina assumed for a player not ourselves
const float KICKABLE_SAFETY_MARGIN = 0.22f; // kept inside the kickable area after a command
const float COLLISION_MARGIN = 0.2f;       // added to player and ball sizes while coasting
const float COLLISION_NOISE_MIN = 0.1f;    // least uncertainty of a collision after a command
const float COLLISION_DOUBT_PER_PLAYER_M = 0.1f;  // its growth per metre the player moves
const float COLLISION_DOUBT_PER_BALL_M = 0.05f;   // and per metre the ball rolls

// Dead reckoning.
const float KICK_REACH_MARGIN = 0.05f;  // a confirmed kick still met a ball this far beyond reach

// Cycles to a point.
const float FLOOR_DASH_POWER = 10;        // the dash power below the stamina floor
const float TOP_SPEED_MARGIN = 0.1f;      // this close to top speed a dash only keeps it
const float BODY_KNOWN_MIN_SPEED = 0.15f; // a player moving faster shows its body direction
const float SETTLED_SPEED_CHANGE = 0.0001f;
const float SETTLED_MIN_SPEED = 0.3f;     // a run settled at a lower speed keeps stepping
const int OWN_STRAIGHT_RUN_MAX_STEPS = 66;
const int CHASE_MAX_CYCLES = 40;
const float CHASE_MAX_DIST = 40;

// Formations.
const int MAX_PLAYER_TYPES = 8;      // posts, PT_ILLEGAL..PT_ATTACKER
const int MAX_FORMATION_TYPES = 8;   // FT_ILLEGAL..FT_4231_NORMAL
const int PITCH_WIDTH = 34;
const int FORMATION_RECORD_LINES = 9;
const double SIDE_HALF_PULL_Y = 14.25;  // beyond this |y| the pull in y is halved

// Parameter store.
const int TEAM_NAME_SIZE = 100;
const int TEAM_NAME_MAX_CHARS = 15;  // the longest team name the server registers
const int OPP_TEAM_NAMES = 5;        // opponent names kept from the player configuration
const int OPP_TEAM_NAME_SIZE = 50;   // 49 characters and the NUL
const int PLAYER_CONF_PATH_SIZE = 150;
const int PLAYER_CONF_LINE_SIZE = 150;  // 149 characters and the NUL
const int OPP_TACKLE_COUNT_LIMIT = 25;

// The values the server's parameter messages and sense_body may carry: what
// its player-type generation gives from its current and its classic
// parameters, with a margin. A value outside is refused and the one before
// stays. Every bound keeps the arithmetic on it finite (no speed, decay,
// rate, effort or size of 0; a decay below 1).
struct ValueRange {
  float lowest;
  float highest;
  bool holds(float v) const { return v >= lowest && v <= highest; }
};
const ValueRange TYPE_SPEED_MAX_RANGE = {0.2f, 3.0f};        // 1.05 now, 1.2 classic
const ValueRange TYPE_STAMINA_INC_RANGE = {0.0f, 300.0f};    // 40 to 53, classic 25 to 45
const ValueRange TYPE_DECAY_RANGE = {0.05f, 0.95f};          // 0.3 to 0.5, classic 0.4 to 0.6
const ValueRange TYPE_INERTIA_RANGE = {0.0f, 50.0f};         // 2.5 to 7.5, classic 5 to 10
const ValueRange TYPE_DASH_RATE_RANGE = {0.001f, 0.05f};     // 0.0048 to 0.0068, classic to 0.008
const ValueRange TYPE_SIZE_RANGE = {0.05f, 1.0f};            // 0.3, classic 0.1 to 0.3
const ValueRange TYPE_KICKABLE_MARGIN_RANGE = {0.1f, 1.5f};  // 0.6 to 0.8, classic 0.7 to 0.9
const ValueRange TYPE_KICK_RAND_RANGE = {0.0f, 1.0f};        // 0 to 0.2
const ValueRange TYPE_EXTRA_STAMINA_RANGE = {0.0f, 1000.0f}; // 50 to 100, classic 0 to 100
const ValueRange EFFORT_RANGE = {0.1f, 1.5f};                // 0.4 to 1, for a type and in play
const ValueRange SENSED_STAMINA_RANGE = {0.0f, 16000.0f};    // at most 8000 now, 4000 classic
const ValueRange SLOW_DOWN_FACTOR_RANGE = {1.0f, 100.0f};    // 1 in a match; 10 s cycles at most

// Command output.
const int MAX_SIZE = 10;             // slots of a command queue (one stays free)
const int OUT_OF_RANGE = 100;        // the move effect when no move was confirmed
const int COMMAND_MESSAGE_SIZE = 11; // a say text of 10 characters and its NUL
const int STORED_COMMANDS = 20;      // last sent command of each kind
const int STORABLE_ACTIONS = 17;     // kinds 0..16 are stored for confirmation
const int DATAGRAM_SIZE = 300;
const int COMMAND_TEXT_SIZE = 50;
const int SAY_TEXT_SIZE = 25;
const int ANALYZE_LEVEL = 10;        // level of the per-cycle analysis records
const double TACKLE_HALF_WIDTH = 1.25;  // lateral reach of the tackle success formula

// Network.
const char* const DEFAULT_HOST = "127.0.0.1";  // the server on this machine
const int DEFAULT_PORT_NUMBER = 6000;
const int MAXMESG = 5000;            // largest datagram read
const int MAXARG = 200;
const int RECEIVE_BUFFER_SIZE = 8000;
const int PARSE_BUFFER_SIZE = 8000;  // the parser's copy of one datagram
// A sense_body longer than this is never taken for a copy of the one before.
const int SENSE_BODY_COPY_SIZE = 512;
const int SILENCE_LIMIT_STEPS = 1000;  // timer steps without input before exit
const int TIMER_STEP_MS = 10;
const long long TIMER_STEP_US = TIMER_STEP_MS * 1000LL;
const long long NO_WAKE_UP = -1;  // no timer wake-up ordered

// Ball control: opponents are numbered after the eleven teammates where one
// number names a player of either team; an own ball control is remembered
// this many own cycles; our goalkeeper's interception counts only this near
// our goal.
const int OPPONENT_NO_OFFSET = 11;
const int BALL_CONTROL_MEMORY_CYCLES = 6;
const float GOALIE_INTERCEPT_MAX_X = -42.0f;

// Signs of a touch for the back-pass record and the set-play taker. A see
// prints the ball's direction in whole degrees and its distance rounded in
// steps of this logarithm; with the distance and direction changes (steps
// below, under the see merge) that bounds what a see can make of an
// unchanged velocity. An opponent this far beyond his tackle reach of the
// ball may still have touched it (his position is seen with noise); two
// cycles judged farther apart than this are not compared.
const float SEEN_DIR_STEP = 1.0f;
const float SEEN_MOVING_LOG_DIST_STEP = 0.1f;
const float KICK_SIGN_REACH_MARGIN = 0.3f;
// A ball seen this much farther from where its velocity would have carried
// it than the sees' rounding allows was touched.
const float BALL_PLACE_JUMP_MARGIN = 0.1f;
// For this many server cycles after my own kick was counted my catch is in
// doubt while I am the last kicker known.
const int OWN_KICK_DOUBT_CYCLES = 2;
const int KICK_SIGN_MAX_GAP = 3;
// My own heading from a see: a field line's direction in whole degrees, the
// head then kept in whole degrees. A ball seen only by its place lies off by
// the distance times this, and more while a turn is not yet confirmed.
const float SEEN_HEADING_DOUBT = 1.0f;
// The goal posts: circles this wide at the goal's corners, just inside the
// field. A ball bounces off them, and off a player at his size plus the
// ball's with its velocity turned back and cut to this share.
const float GOAL_POST_RADIUS = 0.06f;
const float COLLISION_VELOCITY_SHARE = -0.1f;
// A teammate seen at most this many cycles ago may have made a change that
// names nobody seen near the ball.
const int UNSEEN_MATE_MAX_AGE = 6;

// Play.
const float FLOOR_STAMINA = 1250;
const float KICK_MAX_THR = 0.85f;
const int INTERCEPT_MAX_CYCLES = 65;
const float NORMAL_PASS = 1.2f;
const float FAST_PASS = 1.5f;
const float SLOW_PASS = 0.9f;

// Game situation.
const int MAX_CONTACT_REQUIREMENTS = 15;  // look and talk requests of one decision
const int PASS_RECEIVER_FLAG_CYCLES = 15; // own cycles a pass receiver waits for the ball
const int SEE_DRIVEN_LAST_MS = 69;        // a see up to here still drives this cycle
const int SEND_DEADLINE_MS = 79;          // past this the cycle's datagram goes out
const int MIN_UNBLOCKED_VIEW_FREQUENCY = 100;  // sees closer than this are waited for

// Simulation memory.
const int BEST_ACTIONS_KEPT = 2;          // best candidates kept per action kind
const int ZONE_TABLE_SIZE = 12;           // rows and columns of the zone-change table
const int AREA_SIZE_BANDS = 5;            // 5 m distance bands of the crowding radius
const float ADVISE_MAX_DIST = 40;         // farther than this no advice is given

// Start-up: the longest texts kept from the command line, and the exit
// statuses of a start that cannot go on.
const int HOST_NAME_MAX_CHARS = 29;
const int RECONNECT_MAX_CHARS = 28;
const int PLAYER_CONF_PATH_MAX_CHARS = PLAYER_CONF_PATH_SIZE - 1;
const int EXIT_NO_LINK = 1;
const int EXIT_BAD_ARGUMENTS = 2;
const int EXIT_REFUSED = 3;            // the server answered the registration with an error
const int EXIT_NO_ANSWER = 4;          // the server fell silent without ever having answered
const int REFUSAL_REASON_SIZE = 80;    // the longest reason kept from that answer, with its NUL

// Self-localisation: how the server quantises what a see reports, and how
// much the localised position trusts the prediction.
const float SEEN_DIST_STEP = 0.1f;         // a flag's distance is printed in these steps
const float SEEN_LOG_DIST_STEP = 0.01f;    // ... after its logarithm was rounded to these
const float SEEN_DIR_TOLERANCE = 1.0f;     // degrees either side of a seen direction
const float PREDICTED_SQUARE_HALF = 0.07f; // half side of the square around the prediction
const int MIN_LOCALISATION_FLAGS = 4;      // fewer flags keep the predicted position

// See merge.
const float COLLISION_DIST_MARGIN = 0.05f;   // added to player and ball size
const float COLLISION_SEEN_DIST = 0.45f;     // a ball seen closer may have bumped into us
const float BALL_VEL_CHANGE_MIN = 0.1f;      // a seen velocity this far off the belief...
const float BALL_VEL_ANGLE_MAX = 20.0f;      // ...but this close in angle blends the position
const float DIR_CHANGE_STEP = 0.1f;          // a seen direction change is printed in these steps
const float DIST_CHANGE_STEP = 0.02f;        // a seen distance change relative to the distance
const float DISPLACEMENT_BLEND_SPEED = 0.15f; // faster displacement velocities are blended
const float MOVING_PLAYER_SPEED = 0.15f;     // faster players face where they run
const float BLEND_POS_DIST = 0.5f;           // prediction and see this close are averaged
const float BLEND_VEL_DIST = 0.12f;
const float BLEND_MAX_DIST = 2.8f;           // farther apart the see alone counts
const int RECOGNITION_CONF_OLDEST = -4;      // unnamed players match records of this age...
const int RECOGNITION_CONF_NEWEST = -1;      // ...up to the previous cycle
const float RECOGNITION_RUN_MARGIN = 2.0f;   // metres beyond how far a player can have run
const float RECOGNITION_FAR_MARGIN = 10.0f;  // an unnamed player this far beyond is someone new
const int TIME_TACKLE_NONE = -10000;         // not tackling
const int TACKLE_FIRST_SEEN_GAP = 9;         // a tackle seen after this many cycles is a new one

// World queries.
const float OTHER_KICKABLE_MARGIN = 0.1f;    // others' kickable area is taken this much larger
const float NEXT_KICKABLE_MARGIN = 0.08f;    // our own next-cycle kickable area this much smaller
const double TACKLE_FAIL_EXPONENT = 6;
const float OFFSIDE_PUSH_BACK = 0.7f;        // a seen line this close behind still counts
const float OFFSIDE_DECAY = 0.65f;           // an old line moves back this much a cycle
const float OFFSIDE_HEARD_PULL = 0.2f;       // share of a heard line's difference pulled in
const float OFFSIDE_MIN_X = -0.1f;
const int OFFSIDE_STALE_CONF = -3;           // older lines decay
const int OFFSIDE_UNTRUSTED_CONF = -2;       // older lines say we may be offside
const float FORMATION_MAX_X = 52.5f;
const float SET_PLAY_BALL_BACK = 10.0f;      // their set play near their goal: ball taken back
const float BEFORE_KICK_OFF_MAX_X = -2.0f;
const float OWN_OFFSIDE_BALL_BACK = 2.0f;

// Our own place kicks: the taker choice, the support positions and the taker.
const int BASE_COUNTER2 = 40;
const int BASE_COUNTER = BASE_COUNTER2;      // the taker waits this long before he passes
const int BASE_CLEAR_COUNTER = BASE_COUNTER + 20;  // counted cycles before the taker changes
const int MPK_HANDOVER_NEAR_COUNT = 30;      // then the nearest within MPK_HANDOVER_NEAR_DIST takes it
const int MPK_HANDOVER_CLOSE_COUNT = 20;     // then one within MPK_HANDOVER_CLOSE_DIST takes it
const int MPK_HANDOVER_SERVER_CYCLES = 60;   // server cycles since the kick began
const float MPK_HANDOVER_FAR_DIST = 3;       // a taker this far from the ball hands over at last
const float MPK_HANDOVER_NEAR_DIST = 5;
const float MPK_HANDOVER_CLOSE_DIST = 1.5f;
const float MPK_TAKER_SLOT_DIST = 7;         // a formation slot this near the ball takes it
const float MPK_WING_TAKER_SLOT_DIST = 10;   // ...and a wing defender's on my side this near
const float MPK_GOALIE_BALL_MAX_X = -44;     // behind this, in our penalty area, the keeper's ball
const float MPK_GOALIE_BALL_HALF_Y = 12;
// Our goal kick is placed on the corner of our goal area; a ball seen this
// far from it has been kicked.
const float GOAL_KICK_SPOT_X = -47;
const float GOAL_KICK_SPOT_HALF_Y = 9.16f;
const float GOAL_KICK_TAKEN_DIST = 3;
// ...and one seen no faster than this lies where it was left.
const float GOAL_KICK_AT_REST_SPEED = 0.1f;
// A ball seen nearer than this comes with its velocity (ball_vel_far_length).
const float BALL_VEL_SEEN_DIST = 20;
const float MPK_NEW_SITUATION_BALL_MOVE = 5; // a ball moved farther starts a new place kick
const float MPK_KICK_IN_AHEAD_X = 8;         // a kick-in helper behind the ball stands this far ahead
const float MPK_KICK_IN_AHEAD_MAX_BALL_X = 40;
const float MPK_NEAR_SHIFT_Y = 10;           // helpers move this far to the ball's side...
const float MPK_FAR_SHIFT_Y = 15;            // ...or this far, the far attacker
const float MPK_GOAL_KICK_BACK_X = -39;      // our back pair at our goal kick
const float MPK_KEEP_AWAY_DIST = 7;          // helpers keep this far from the ball
const float MPK_MAX_Y = 29;
const float MPK_BOX_BALL_AHEAD_X = 12;       // ball in our box: the formation asked for a ball this far ahead
const float MPK_BOX_MAX_X = 45;
const float MPK_BACK_PAIR_MIN_X = -34;       // our back pair during our keeper's kick
const float MPK_FIELD_MIN_X = -36;           // every field player after a catch or in our box
const float MPK_SP_REACHED_DIST = 1.5f;      // plus ball distance / MPK_SP_REACHED_PER_BALL_M
const float MPK_SP_REACHED_PER_BALL_M = 45;
const double MPK_MOVE_DISTANCE_BACK = 2.0;
const float MPK_TAKER_RUN_NOISE = 15;
const int MPK_BALL_OLD_CONF = -5;            // older than this the ball is looked at
const float MPK_BALL_OFF_DIR = 20;
const float MPK_SUPPORT_WING_DIST = 30;      // a far attacker helps taker 6 from this near
const float MPK_SUPPORT_NEAR_DIST = 20;
const float MPK_SUPPORT_BALL_DIST = 9.2f;    // anyone this near the ball helps
const float MPK_RECEIVER_PROB = 0.4f;        // the direct-pass candidates the taker refreshes
const int MPK_TAKER_HOLD_COUNT = 39;         // a tired taker's counter holds here
const float MPK_TAKER_REST_STAMINA = 3900;
const int MPK_TAKER_LATE_COUNT = 80;         // after this only the back pass and the clear
const float MPK_TAKER_EARLY_BALL_X = 30;     // beyond this the early kick is a back pass
const float MPK_BACK_PASS_VALUE = 0.7f;       // and the wing attacker's late pass
const float MPK_PASS_VALUE = 0.75f;
const int MPK_CLEAR_SERVER_CYCLES = 119;     // server cycles after which the taker clears
const float MPK_KICK_OFF_PASS_SPEED = 1.2f;
const int MPK_KICK_OFF_RECEIVER_NO = 5;
// A receiver named by a see or a teammate's message no longer ago than this
// stands where his record says; a record filled from players seen without a
// number may hold anyone.
const int MPK_RECEIVER_NAMED_CONF = -10;
const int MPK_GOALIE_CLEAR_COUNT = 190;
const int MPK_GOALIE_CLEAR_SERVER_CYCLES = 179;
const float MPK_GOALIE_CLEAR_AHEAD_X = 10;
const float MPK_GOALIE_CLEAR_Y = 35;
const float MPK_GOALIE_PASS_SPEED = 1.5f;    // end speed of its pass, least speed of its clear
const float MPK_PASS_REACH_DIST = 20;        // a receiver farther than this is out of reach
const float PASS_LINE_OPP_DIST = 1.5f;       // pass line: an opponent this near the line stands on it
const float PASS_LINE_OPP_DIST_FIELD = 1.2f; // ...a field player's near opponent this near
const float PASS_LINE_OPP_DEGREES = 15;      // ...or this near its direction
const float PASS_LINE_NEAR_DIST = 5;         // nearer than this the distance form decides
const float PASS_LINE_TOUCH_DIST = 0.5f;     // an opponent this near the origin is in the way
const int PASS_LINE_MAX_COUNT = 3;
const int LAST_LINE_DEFENDER_NO = 3;         // his strategic position caps our last line

// Pass rating: the longest lists of players seen from either end of a pass
// (a teammate list leaves out sender and receiver), and the two pass speeds
// the pass object keeps.
const int PASS_TEAMMATE_ENTRIES = 10;
const int PASS_OPPONENT_ENTRIES = 12;
const float PASS_SLOW_SPEED = 1.4f;
const float PASS_QUICK_SPEED = 1.8f;
// Players that enter the features must have been seen this recently; a
// through pass tries this many points from the receiver to the end point.
const int passThersholdConf = GOOD_CONF;
const int maxPassPoints = 50;
// A teammate this near their goal's centre line runs for their goal point,
// others straight for the goal line.
const float THROUGH_PASS_GOAL_Y = 10;
// The secure rule of a through-pass point: the ball must come this near it,
// the opponent raced against must be seen this recently, the point must lie
// this far from the passer, and the receiver may be this many cycles behind
// the nearest opponent (more against their goalkeeper).
const float THROUGH_PASS_BALL_REACH = 3.0f;
const float THROUGH_PASS_MIN_DIST = 4.0f;
const int THROUGH_PASS_OPP_CONF = VERY_GOOD_CONF;
const int THROUGH_PASS_OPP_MARGIN = 2;
const int THROUGH_PASS_GOALIE_MARGIN = 3;
const int THROUGH_PASS_BALL_SLACK = 2;  // cycles the receiver may arrive after the ball
const int THROUGH_PASS_OPP_SLACK = 2;   // beyond the margin: too late even with the ball ahead
// The chance the pass tree gives lies between its lowest and highest leaf.
const float PASS_PROB_MIN = 0.0325f;
const float PASS_PROB_MAX = 0.9795699f;

// Skill arithmetic.
const float SLOW_DASH_MAX = 40;            // the most a slow movement dashes with
const float NORMAL_DASH_KNEE = 45;         // a normal movement damps power above this...
const float NORMAL_DASH_SLOPE = 0.6f;      // ...to this share of the excess
const float KICK_REACH_SAFETY = 0.05f;     // an out-of-reach kick aims this far inside its reach
const float KICK_RAY_NOISE = 0.02f;        // a reachable point this near the target ray lies on it
const float STOP_END_SPEED = 0.0001f;      // an end speed below this means the ball is to stop

// Interception estimate.
const float OWN_CONTROL_SHARE = 0.75f;     // of the kickable area, where we meet the ball
const float GOALIE_CATCH_MARGIN = 0.15f;   // our goalkeeper meets the ball this far inside his catch
const float INTERCEPT_STOPPED_SPEED = 0.07f;  // a ball this slow has all but stopped
const float INTERCEPT_FALLBACK_DIST = 0.9f;   // a coasting player this near a candidate takes it
const int RECENTLY_SEEN_CONF = -2;         // players older than this are not raced against

// Interception table: how long entries live without recomputation, the
// confidences at which players are estimated again, and the tests that
// drop entries contradicted by what is seen or heard.
const float BALL_TURNED_ANGLE = 20;        // a ball turned by more than this is a new ball...
const float BALL_TURNED_MIN_SPEED = 0.2f;  // ...when it rolls faster than this
const int INF_MAX_AGE = 3;                 // own cycles a computed or heard entry lives
const int TEAMMATE_REESTIMATE_CONF = -4;   // on a new ball, teammates this fresh are estimated
const int OPPONENT_REESTIMATE_CONF = -3;   // ... and opponents this fresh
const float GOALIE_HOLDER_NEAR = 10;       // a controlled ball this near our goalkeeper stands
const float BALL_AT_ME_DIST = 1.5f;        // a ball seen this near shows who has it
const float OPP_AT_BALL_DIST = 1.4f;       // an opponent this near a ball seen may have it
const float HEARD_HOLDER_NEAR = 15;        // a speaker this near is seen well enough to doubt
const int NO_TEAMMATE_CONTROLLER_CODE = 13;  // the heard controller code for none of ours
const int HEARD_NO_CONTROLLER_MIN_NO = 5;  // players numbered above this believe it
const int NEAR_MISS_ESTIMATE_CYCLES = 4;   // a close near miss beats a slower estimate...
const int NEAR_MISS_ESTIMATE_MAX = 10;     // ...and any near miss one slower than this
const float NEAR_MISS_MARGIN = 0.1f;       // a near miss this far inside the reach is close

// Own interception planner: short horizons simulated dash by dash.
const int CLOSE_INTERCEPT_CYCLES = 5;
const int CLOSE_INTERCEPT_DRIBBLE_CYCLES = 11;  // after a dribble the ball is near longer
const float DRIBBLE_CONTROL_SHARE = 0.875f;     // of the kickable area, after a dribble
const int FORWARD_COMMIT_CYCLES = 2;            // a forward plan this short is taken at once
const float BACK_POINT_REACH_MARGIN = 0.2f;     // inside the kickable area for the backward point
const float TURN_DASH_LINE_DIST = 0.6f;         // off the ball's line a turn may pay
const float TURN_DASH_DIR_DIFF = 5;             // degrees off the ball's direction likewise
const float TURN_DASH_MIN_TURN = 3;             // a target this near the body needs no turn
const int WING_BACK_TURN_SHORTEN = 2;           // a wing defender's backward turn plan is shorter
const float COLLISION_FRONT_MARGIN = 0.14f;     // reach kept for a ball in front...
const float COLLISION_SIDE_MARGIN = 0.2f;       // ...and for one beside or behind
const float COLLISION_BALL_SPEED_SHARE = 0.05f; // of the ball's speed, kept too
const float COLLISION_CIRCLE_RADIUS = 0.55f;    // nearer the ball's next position we bump it
const float COLLISION_REACH_SLACK = 0.04f;      // a dash ending this far beyond the reach still has it

// Interception execution: one command a cycle towards the plan, and the
// goal-line test.
const float INTERCEPT_TURN_MAX = 15;         // turn threshold 15 - 8 exp(-0.15 d) towards the plan
const float GOALIE_INTERCEPT_TURN_MAX = 25;  // the goalkeeper's, who may also run backwards
const float GOALIE_REPLAN_MIN_SPEED = 0.2f;  // a slower ball keeps the estimated meeting point
const float GOALIE_AT_POINT_MARGIN = 0.1f;   // inside the catchable length the keeper is at a point
const float GOALIE_BALL_AT_POINT_DIST = 1.65f;  // the ball this near a point is there
const float GOALIE_MOUTH_X = -52.2f;         // the goal-mouth line the keeper may fall back to
const float GOALIE_MOUTH_HALF_Y = 8;
const float OUR_GOAL_LINE_X = -52.5f;        // the goal line of the goal-line test
const float GOAL_LINE_TEST_HALF_Y = 10;
const short GOAL_LINE_STRAIGHT = 22;         // the object heads into the goal mouth
const short GOAL_LINE_DRIFT = 11;            // it drifts sideways towards the middle

// Movement skills.
const float FACE_FOCUS_MAX = 120;          // a point farther off the body is out of view
const float TURN_EXACT_TOLERANCE = 1;      // a turn within this of the wanted angle is exact
const float MOVE_NEAR_DIST = 0.4f;         // a point this near is reached already
const float FOCUS_NORMAL_DASH_MAX = 70;
const float FOCUS_NORMAL_DASH_MIN = -60;
const float FOCUS_SLOW_DASH_MAX = 40;
const float FOCUS_SLOW_DASH_MIN = -40;
const float START_BODY_TOLERANCE = 5;      // degrees a restart body direction may be off
const float STRATEGIC_BACK_DIST = 0.8f;    // a strategic position this near behind is backed into
const float CENTRE_MID_FOCUS_BALL_X = -15; // the central midfielder watches a ball behind this
const float ATTACK_FOCUS_BALL_X = 36;      // our forwards watch a ball ahead of this
const float DEFENCE_FOCUS_BALL_X = -36;    // our centre backs watch a ball behind this
const float FOCUS_BALL_DIST = 7;           // a ball this near is watched by a fresh player
const float FOCUS_STAMINA_MIN = 3000;
const int FOCUS_BALL_FREE_CYCLES = 4;      // a ball free this briefly is watched
const float FOCUS_BALL_SLOW_SPEED = 0.05f; // so is a ball this slow
const float START_OFFSIDE_GAP = 3;         // this near the offside line a restart faces back
const float START_WING_X = 33;             // beyond this a winger faces the goal corner
const float START_TOUCHLINE_Y = 30;        // beyond this a player faces infield
const float START_CENTRE_X = 0.01f;        // on our half of the kick-off line
const float START_CENTRE_SPOT_DIST = 1;    // a ball this near the centre spot is at kick-off
const float START_HALFWAY_X = 1;           // behind this a player faces the centre spot
const float MARK_BALL_NEAR_DIST = 20;      // a marker minds a ball nearer than this
const float MARK_LEVEL_X = 3;              // a marker this far behind the ball faces it sideways
const float MARK_OPP_NEAR_DIST = 2.5f;     // an opponent this near is shielded side-on
const float MARK_BALL_AHEAD_X = 2;         // beyond this much in x the ball is passed
const float MARK_BALL_BACK_SPEED = -0.15f; // a ball rolling back faster than this
const int MARK_BALL_FREE_CYCLES = 3;       // a ball free longer lets the marker cut its path
const float MARK_SIDE_Y = 2;               // the ball this near in y is straight ahead
const float MARK_OWN_BALL_X = 5;           // with our ball this near in x the marker turns round

// Opponent gaps and pass lines.
const float GAP_GOALIE_MARGIN = 15;        // degrees kept clear beside their goalkeeper
const float THROUGH_PASS_LINE_DIST = 1.0f; // an opponent this near the line blocks it

// Free space of a defender: the radius near our goal (x at or below
// FREE_SPACE_OWN_GOAL_X) and at the half-way line, by post.
const float FREE_SPACE_OWN_GOAL_X = -45;
const float SWEEPER_FREE_SPACE_NEAR = 3;
const float SWEEPER_FREE_SPACE_FAR = 10;
const float WING_FREE_SPACE_NEAR = 2.5f;
const float WING_FREE_SPACE_FAR = 7;
const float DEFAULT_FREE_SPACE = 10;

// Shooting model: targets across their goal mouth, a logistic chance to pass
// their goalkeeper and a direction error that grows with the shot distance.
const float SHOOT_MAX_DIST = 32;           // from the shooter to their goal centre
const int SHOOT_TARGETS = 40;
const float SHOOT_TARGET_STEP = 0.35f;
const double SHOOT_GOALIE_SLOPE = 9.5;
const double SHOOT_GOALIE_ANGLE_WEIGHT = 0.043;  // per degree
const double SHOOT_GOALIE_DIST_WEIGHT = 0.09;    // per metre
const double SHOOT_GOALIE_OFFSET = 2.1323;
const double SHOOT_DEVIATION_SCALE = 1.88;
const double SHOOT_DEVIATION_RANGE = 45;  // the error is unbounded at this distance
const double SHOOT_DEVIATION_MAX_DIST = 44;  // farther shots err as much as one this long
const double SHOOT_DEVIATION_MIN = 0.01;     // metres; no shot is exact
// Goalkeeper skills: the line parallel to our goal line on which the
// goalkeeper stands (close when the danger comes from the side), the
// zones of the reference point that choose it, the angle-halving point's
// sideways limits and the movement along the body line. Distances are
// measured from our goal line, so they hold for any pitch length.
const float GOALIE_DIST_FROM_GOAL1 = 2.0f;      // the line close to the goal
const float GOALIE_DIST_FROM_GOAL2 = 4.5f;      // the normal line
const float GOALIE_HOLD_BAND_NORMAL = 0.5f;     // this near the normal line the keeper stays
const float GOALIE_HOLD_BAND_CLOSE = 0.2f;      // ... and this near the close one
const float GOALIE_KEEP_MIN_DIST = 1.2f;        // nearer the goal line the close line is taken
const float GOALIE_BLOCK_HOLD_MARGIN = 1.0f;    // a blocking keeper stays up to this beyond
const int GOALIE_KEEP_FREE_CYCLES = 2;          // a ball free this briefly: no step forward
const int GOALIE_HOLD_FREE_CYCLES = 4;
const int GOALIE_BLOCK_HOLD_FREE_CYCLES = 1;
const float GOALIE_CENTRAL_Y = 8;               // within this |y| the danger is central
const float GOALIE_FORWARD_X = -20;             // a reference point beyond this is far up
const float GOALIE_WIDE_Y = 23;                 // ... and one beyond this |y| far out
const float GOALIE_SIDE_BAND_DIST = 9;          // the side-danger band reaches this far out
const float GOALIE_FAR_DIST = 30;               // farther from our goal the keeper stays put
const float GOALIE_FAR_LINE_MARGIN = 0.3f;
const float GOALIE_LINE_HALF_Y = 7.01f;         // the keeper's line ends (and the path cut)
const float GOALIE_FAR_BALL_SIDE_Y = 5;         // a ball wider than this is faced sideways
const float GOALIE_SIDEWAYS_TOLERANCE = 10;     // degrees off +-90 that count as sideways
const float GOALIE_POST_Y = 7.1f;               // the posts the angle is halved between
const float GOALIE_AT_OPPONENT_SHARE = 10;      // the ball is at the opponent within
const float GOALIE_AT_OPPONENT_MARGIN = 1.3f;   // (own ball distance)/share + margin
const float GOALIE_CLOSE_LINE_MAX = 2.5f;       // lines up to this use the close limits
const float GOALIE_LEVEL_X = 3;                 // a ball this near the line in x is level
const float GOALIE_LEVEL_WIDE_Y = 10;           // ... and wide beyond this |y|
const float GOALIE_NEAR_POST_DIST = 5.5f;
const float GOALIE_DEEP_BALL_X = -40;
const float GOALIE_DEEP_BALL_Y = 15;
const float GOALIE_LIMIT_NEAR_POST = 6.5f;      // sideways limits of the defensive point
const float GOALIE_LIMIT_CLOSE = 5.75f;
const float GOALIE_LIMIT_AREA = 5.25f;
const float GOALIE_LIMIT_OWN_HALF = 4;
const float GOALIE_LIMIT_THEIR_HALF = 2;
const float GOALIE_PATH_MIN_SPEED = 0.05f;      // a slower ball has no path to cut
const float GOALIE_NO_BODY_DIR = -INFINIT;      // no body direction wanted
const float GOALIE_CATCH_NEAR_DIST = 1.5f;      // a ball this near our keeper is his
const float GOALIE_SNAP_MAX = 15;               // body line tolerance 15 - 8 exp(-0.15 d)
const float DIRECTION_TOLERANCE_SPAN = 8;       // how much nearer points narrow a tolerance
const float DIRECTION_TOLERANCE_RATE = 0.15f;
const float GOALIE_NO_TURN_DIST = 0.35f;        // a target this near needs no turn
const float GOALIE_DASH_FOCUS_MAX = 115;        // a dash keeps a focus this far off the body
const float GOALIE_FACE_FOCUS_MAX = 90;         // focus limits after a candidate turn
const float GOALIE_BACK_FOCUS_MAX = 100;
const float GOALIE_TURN_FOCUS_MAX = 110;
const float GOALIE_WIDE_FOCUS_MAX = 120;
const float GOALIE_MOVE_TURN_MAX = 25;          // after-catch turn threshold 25 - 8 exp(-0.15 d)
const float GOALIE_MOVE_REACH_DIST = 0.5f;      // at the after-catch point for the estimate
const float GOALIE_NO_FOCUS = 100;              // the focus point (100, 100): no move made
const float GOALIE_CATCH_EDGE_MARGIN = 2;       // degrees inside the catchable area's edge

// Seen-time grid and look sectors: 1 m cells over the field, 10-degree look
// sectors all round.
const int FIELD_ROW = 105;          // cells in x, from x = GRID_MIN_X
const int FIELD_COL = 68;           // cells in y, from y = GRID_MIN_Y
const int GRID_MIN_X = -53;
const int GRID_MIN_Y = -34;
const int SECTOR_NUM = 36;
const int SECTOR_DEGREES = 10;
const int NECK_REACH_SECTORS = 9;   // the neck turns up to 90 degrees either way
const float NEAR_AREA_RADIUS = 3;   // cells this close count as seen after any see
const int LOOK_VISIBLE_DIST = 15;   // how far a look direction weighs staleness
const int NEVER_SEEN = 0;           // the stamp of a cell never in view

// View width and neck controller: the view cones in degrees, how far a see
// stamps the grid, and the timing of the next see.
const int NARROW_VIEW_DEGREES = 45;
const int NORMAL_VIEW_DEGREES = 90;
const int WIDE_VIEW_DEGREES = 180;
const int SEEN_STAMP_DIST = 20;       // a high-quality see stamps cells this near
const int NEXT_SEE_PROBE_MS = 150;    // a see this long after the last must come in time
const float BALL_NEAR_LOST_DIST = 2.1f;  // an unseen ball nearer than this was missed
const float BALL_OFF_FIELD_X = 54;    // a ball believed beyond these is lost
const float BALL_OFF_FIELD_Y = 37;
const float WIDE_VIEW_BALL_DIST = 35;    // a ball farther than this is watched wide
const float NORMAL_VIEW_BALL_DIST = 8;   // ... farther than this normal
const int SEARCH_TURN_OVERLAP = 5;       // degrees the next view overlaps the last one
// An unseen ball is lost once its age exceeds the larger of d / 15 + 4
// (d / 15 - 10 while play is stopped) and d / 20 + the cycles it stays free,
// with d its distance in metres.
const float LOST_AGE_DIST_STEP = 15;
const float LOST_AGE_MARGIN = 4;
const float LOST_AGE_STOP_MARGIN = -10;
const float LOST_AGE_FREE_DIST_STEP = 20;
const float BALL_SENSIBLE_DIST = 3;      // a ball this near after the command is felt
const float BALL_UNIMPORTANT_DIST = 20;  // farther, and free longer than
const int BALL_UNIMPORTANT_FREE_CYCLES = 5;  // this, the ball matters little
// Answers to look requests: a see later than these milliseconds (wide, normal
// next view) leaves no time to look elsewhere than at the ball.
const int LATE_SEE_WIDE_MS = 40;
const int LATE_SEE_NORMAL_MS = 60;
const float TEAMMATE_LOOK_BALL_DIST = 20;  // a ball this near makes forwards look for mates
const int TEAMMATE_LOOK_FRESH_CONF = -4;   // a mate seen this recently is looked at
const float TEAMMATE_LOOK_AHEAD = 1.2f;    // metres ahead of a mate the look aims at
const float WING_LOOK_AHEAD = 5;           // metres ahead of me, when the wing mate is stale
const float POINT_LOOK_BODY_LIMIT = 90;    // a point farther off the body takes the best window

// The default look decision: when the ball is looked at, and the round
// robins that share the looks between the ball and the rest of the field.
const int BALL_LOOK_ROUND = 3;             // ball looks go round in this many cycles
const int ALIGN_LOOK_ROUND = 3;            // neck alignments with the ball at the feet
const int GOAL_LOOK_ROUND = 4;             // looks near their goal
const int ATTACKER_VIEW_ROUND = 4;
const int GOAL_LOOK_PAUSE = 4;             // own cycles without a goal look start it afresh
const float STAY_LOOK_BALL_DIST = 15;      // staying for a ball this near, it is watched...
const int STAY_LOOK_INTERCEPT_CYCLES = 7;  // ...or one we reach only after this many cycles...
const int STAY_LOOK_REPEATS = 3;           // ...for this many more cycles
const float ATTACKER_BALL_LOOK_DIST = 5;   // a ball farther in their corner is watched
const float GOAL_LOOK_MIN_X = 37;          // with the ball beyond this we look at their goal
const float GOALIE_LOOK_NEAR = 8;          // their goalkeeper this near is watched
const float GOALIE_LOOK_FAR = 10;          // ... this near but not seen lately, the goal
const float GOAL_LOOK_X = 51;              // the point of their goal looked at
const float GOAL_LOOK_Y = 0.5f;
const int GOALIE_LOOK_STALE_CONF = -4;     // their goalkeeper this old is looked for
const int BLOCK_LOOK_FREE_CYCLES = 5;      // a blocking midfielder watches a ball free this briefly
const float BLOCK_LOOK_OPP_DIST = 35;      // ... and this near when they have it
const float BLOCK_LOOK_DIST = 25;          // ... else this near
const int NEAR_LOOK_FREE_CYCLES = 3;       // a ball free this briefly...
const float NEAR_LOOK_DIST = 15;           // ...and this near is watched
const float MIDDLE_LOOK_DIST = 30;         // ...or this near, when they had it
const float CLOSE_LOOK_DIST = 8;
const float SWEEPER_LOOK_BALL_X = -3;      // a sweeper wants sees of a ball behind this
const float FAR_LOOK_DIST = 40;            // farther the ball is looked at every third cycle...
const float FARTHEST_LOOK_DIST = 60;       // ...and from here never
const float BALL_NEWS_LOOK_DIST = 10;      // a free ball this near is looked at when it can be
// The area before our goal where our goalkeeper always watches the ball.
const float GOALIE_WATCH_MIN_X = -52.5f;
const float GOALIE_WATCH_MAX_X = -27;
const float GOALIE_WATCH_HALF_Y = 20;
// A player not seen for more than this many cycles wants a fresh look.
const int MAX_CONF = 7;
const float WORLD_LOOK_MAX_DIST = 30;      // ... when nearer than this

// The contact hub: what news the player needs in the next cycle.
const int OFFSIDE_NEWS_MIN_NO = 9;         // numbers from here (and 6) watch the offside line
const int OFFSIDE_NEWS_MIDFIELD_NO = 6;
const int OFFSIDE_NEWS_STALE_CONF = -2;    // a line older than this is news
const int BALL_NEWS_FREE_CYCLES = 3;
const float BALL_NEWS_SLOW_SPEED = 0.05f;  // a ball this slow may be taken by anyone
const float BALL_NEWS_FAR_DIST = 25;
const int BALL_NEWS_FORWARD_NO = 10;       // forwards far from the ball mind the line instead

// Ball skills.
const float KICK_AT_ONCE_POWER_SHARE = 1.05f; // of maxPower, still kicked at once towards a point
const int KICK_TO_REPLACE_CYCLES = 2;         // a re-placed ball is kicked on after this
const float SHOOT_POWER = 100;
const float CLOSE_NEAR_MARGIN_SHARE = 0.25f;  // of kickableMargin: the first re-placing radius
const float CLOSE_FAR_MARGIN_SHARE = 5.0f / 12; // ... and the second, beyond body and ball
const float CLOSE_COLLISION_MARGIN = 0.1f;    // a re-placed ball this near the body hits it
const float GOALIE_CLEAR_X = -39;             // our goalkeeper clears to the touchline here
const float GOALIE_CLEAR_Y = 34;
const float CLEAR_PASS_MAX_X = 25;            // behind this most players clear up the wing
const float CLEAR_WING_Y = 25;
const float CLEAR_GAP_NEAR_X = 35;            // the others kick through a gap towards the far side
const float CLEAR_GAP_FAR_X = 50;
const float CLEAR_GAP_Y = 35;
const float CLEAR_GAP_DIST = 30;              // opponents nearer than this make the gaps
const double TACKLE_MIN_PROB = 0.83;          // a tackle must be likelier than this
const float TACKLE_MAX_BALL_DIST = 2.5f;
const int TACKLE_DEEP_MARGIN = 1;             // cycles the opponent may be ahead deep in our half...
const int TACKLE_MARGIN = 5;                  // ...and elsewhere
const float TACKLE_DEEP_BALL_X = -25;
const float TACKLE_OPP_AT_BALL_DIST = 0.8f;   // an opponent this near the ball has it
const float TACKLE_DANGER_X = -27;            // the danger zone beside our penalty area
const float TACKLE_DANGER_Y = 24;
const float TACKLE_DANGER_GOAL_DIST = 27;
const float TACKLE_CORNER_LINE_Y = 8.01f;     // the lines from beside our goal to the half-way corners
const float TACKLE_CORNER_LINE_DIST = 1.5f;
const float TACKLE_FORWARD_BODY = 70;         // facing this near forward a tackle pushes ahead
const float TACKLE_DEFENDER_FORWARD_BODY = 89;
const float TACKLE_INFIELD_BODY = 120;
const int LAST_DEFENDER_UNIFORM_NO = 5;       // numbers up to this are defenders
const int CLEAR_FORWARD_NO_A = 10;            // our forwards always clear through a gap
const int CLEAR_FORWARD_NO_B = 11;

// Dribble. The reach model asks whether an opponent comes this near the
// ball next cycle, counts a tackle above this chance as taking it, and leaves
// out a player who tackled this recently (the tackle test a cycle longer).
const bool CALCULATE_OPPONENT_TACKLE = true;
const float DRIBBLE_REACH_DIST = 1.09f;
const double TACKLE_SUCC_THR = 0.79876;
const int DRIBBLE_TACKLED_CYCLES = 9;
const int DRIBBLE_TACKLE_FROZEN_CYCLES = 10;
const float MIN_DASH_POWER = 45;           // a tired dribbler's dash still counts from here
const float DRIBBLE_TARGET_MAX_Y = 31.0f;  // targets are kept this far from the centre line
const float DRIBBLE_KEEP_OPPONENT_DIST = 3.0f;  // a watched opponent nearer must be seen now
const int DRIBBLE_MISLEAD_PAUSE = 15;      // cycles between two feints
const float DRIBBLE_NEAR_OPPONENT_DIST = 2.25f;  // opponents this near are held off
// Markers of the turn episode kept in the dribble's time_: the body points
// along the dribble, the body is far off (or the ball in reach of an
// opponent), and a turn that started from far off.
const int DRIBBLE_TURN_ALIGNED = 10000;
const int DRIBBLE_TURN_UNSET = -10000;
const int DRIBBLE_TURN_STARTED = -5000;

// Pass receiver choice. A receiver known only by hearing is trusted only
// between these directions from the head (where he was heard, not seen);
// a post's own choice wants a forward receiver this far ahead.
const float HEARD_RECEIVER_MIN_DIR = 50;
const float HEARD_RECEIVER_MAX_DIR = 130;
const float POST_FORWARD_RECEIVER_GAIN = 2;
// Zone weights of a pass by passer table (rows 1 to 6) and receiver zone
// group (columns 1A/1B, 2A/2B, 3A/3B, 4A/4B, 5A/5B, 6).
const int PASS_ZONE_GROUPS = 6;
const float PASS_ZONE_WEIGHTS[PASS_ZONE_GROUPS][PASS_ZONE_GROUPS] = {
    {0.95f, 1, 1, 1, 1, 1},          {0.85f, 1, 1, 1, 1, 1},
    {0.85f, 0.9f, 0.9f, 0.95f, 1, 1}, {0.8f, 0.9f, 0.85f, 0.9f, 1, 1},
    {0.8f, 0.8f, 0.85f, 0.95f, 0.95f, 1}, {0.8f, 0.8f, 0.85f, 0.9f, 0.7f, 1}};
// The wing attacker's weights, which every post's own choice uses.
const float WING_ATTACKER_PASS_ZONE_WEIGHTS[PASS_ZONE_GROUPS][PASS_ZONE_GROUPS] = {
    {0.95f, 1, 1, 1, 1, 1},            {0.85f, 0.9f, 0.95f, 0.95f, 1, 1},
    {0.85f, 0.9f, 0.9f, 0.95f, 1, 1},  {0.8f, 0.9f, 0.85f, 0.9f, 1, 1},
    {0.8f, 0.8f, 0.85f, 0.9f, 0.95f, 1}, {0.8f, 0.8f, 0.85f, 0.9f, 0.7f, 1}};

// Generic play with the ball. The shot is tried this near their goal; their
// goalkeeper (and the view around their goal) counts as fresh up to this
// age; a pressed shooter kicks softer for a surer contact.
const float SHOT_TEST_DIST = 16;
const int SHOT_FRESH_CONF = VERY_GOOD_CONF;
const float SHOT_PRESS_DIST = 2.5f;
const float SHOT_FREE_SPEED = 2.3f;
const float SHOT_PRESSED_SPEED = 1.9f;
// A fast ball with nobody near is stopped first.
const float PLAY_SHOT_PROB = 0.8f;  // the fallback post shoots from this chance on
const float FREEZE_BALL_SPEED = 0.75f;
const float FREEZE_OPP_DIST = 2;
const float PLAY_ACTION_VALUE = 0.7f;  // a simulated pass, dribble or back pass is played above this
const float PLAY_WEAK_PASS_VALUE = 0.6f;
// An opponent who tackled this recently cannot stop a straight dribble.
const int STRAIGHT_TACKLED_CYCLES = 9;
const float STRAIGHT_MID_AHEAD = 1;  // the opponent nearest this far ahead is the one tested
// The straight-dribble rectangle round the player by StraightArea: metres
// behind, ahead and to each side.
const int STRAIGHT_AREAS = 6;  // SA_LARGE_AREA to SA_SMALL_AREA_RV
const float STRAIGHT_AREA_SIZES[STRAIGHT_AREAS][3] = {
    {2, 8, 3}, {1, 5, 2.5f}, {1, 3, 2.5f}, {1, 1.5f, 2.5f}, {2.5f, 2.5f, 3}, {2, 2, 2}};

// The forward posts' with-ball steps. The nearest opponent counts when seen
// this recently; a backward body is turned round only with nobody this near.
const int WITH_BALL_OPP_CONF = GOOD_CONF;
const float TURN_AROUND_OPP_DIST = 1.5f;
// A through ball goes to a receiver with no opponent this near (seen this
// recently), above this success estimate.
const float THROUGH_BALL_FREE_DIST = 2;
const int THROUGH_BALL_OPP_CONF = VERY_GOOD_CONF;
const float THROUGH_BALL_VALUE = 0.75f;
// The run at their line starts this short of it; a planned hold counts down
// past this before it stops counting as a dribble.
const float OFFSIDE_RUN_MARGIN = 5;
const float HOLD_BALL_LIMIT = -3;
// A dribble run counts as just begun until its counter comes down to this.
const int CONTINUED_DRIBBLE_LIMIT = -3;
// A clear kicks at full power.
const float WITH_BALL_CLEAR_POWER = 100;
// The forward kick: to this far ahead along x at this end speed. The kick
// ahead: this far along the body in this many cycles.
const float FORWARD_KICK_DIST = 10;
const float FORWARD_KICK_SPEED = 1.1f;
const float KICK_AHEAD_DIST = 3;
const int KICK_AHEAD_CYCLES = 4;
// The corner shot aims beside their posts (at the free shot's speed); their
// goalkeeper who gets the ball only beyond this x comes too late.
const float CORNER_SHOT_X = 53;
const float CORNER_SHOT_Y = 6.5f;
const float CORNER_SHOT_LATE_X = 53.5f;
// The freeze of a ball still moving when a pass is chosen: a fast ball with
// nobody near, or one far from the body with nobody nearer; it is stopped
// when it lies ahead of the body this near, else gathered to the body.
const float FREEZE_PASS_BALL_SPEED = 0.4f;
const float FREEZE_PASS_FAST_OPP_DIST = 2;
const float FREEZE_PASS_BALL_DIST = 0.7f;
const float FREEZE_PASS_FAR_OPP_DIST = 3;
const float FREEZE_PASS_AHEAD_DEGREES = 90;
const float FREEZE_PASS_STOP_DIST = 0.6f;
// Near their goal: the ball this near their goalkeeper, or me this near the
// goal's axis, changes the steps.
const float GOALIE_NEAR_BALL_DIST = 5;
const float GOAL_AXIS_NEAR_Y = 8;
// Near their goal a back pass must still land beyond this x.
const float NEAR_GOAL_BACK_PASS_MIN_X = 33;
// The numbers the central midfielder's and the attacker's through balls go to.
const int MID_CENTER_THROUGH_RECEIVER_NO = 11;
const int ATTACKER_THROUGH_RECEIVER_NO = 10;

// Dribble simulator: dribble points lie this far ahead (a continued dribble
// looks this far along its line), inside this box; a point is pulled back in
// along the owner's line at most this many times before it is clamped. The
// straight path is free unless an opponent facing us stands in the band
// ahead; a threatened path bends this much away from the nearest opponent.
const float DRIBBLE_POINT_DIST = 13.0f;
const float DRIBBLE_CONTINUE_DIST = 5.0f;
const float DRIBBLE_BOX_X = 52.4f;
const float DRIBBLE_BOX_Y = 33.9f;
const int DRIBBLE_POINT_MAX_PULLS = 4;
const float DRIBBLE_ALIGN_DEGREES = 10;
const float DRIBBLE_OPP_NEAR_DIST = 2.5f;     // a dribble opponent this near leaves the path as it is
const float DRIBBLE_OPP_FACING_DEGREES = 45;  // within this of facing us an opponent counts
const float DRIBBLE_BAND_NEAR = 2.5f;         // the band ahead that an opponent blocks
const float DRIBBLE_BAND_FAR = 10.5f;
const float DRIBBLE_LINE_BLOCK_DIST = 0.35f;  // this near the line he blocks it
const float DRIBBLE_LINE_WATCH_DIST = 1.5f;   // this near, his body line must miss us
const float DRIBBLE_BEND_DEGREES = 10;
const float DRIBBLE_KEEP_BODY_DEGREES = 15;   // a body this near the dribble line takes it over
const float DRIBBLE_DANGER_BEHIND_DIST = 1.0f;
const float DRIBBLE_RAY_TOLERANCE = 0.02f;
// Desired dribble direction: near their goal straight at it; in their
// corner zones across; along a touch line back infield.
const float DRIBBLE_GOAL_CENTRE_Y = 6.0f;
const float DRIBBLE_GOAL_NEAR_DIST = 15.0f;
const float DRIBBLE_CORNER_DEEP_X = 50.0f;
const float DRIBBLE_CORNER_DEEP_DIR = 120;
const float DRIBBLE_CORNER_DIR = 90;
const float DRIBBLE_TOUCH_LINE_Y = 32.0f;
const float DRIBBLE_TOUCH_LINE_END_X = 45.0f;
const float DRIBBLE_TOUCH_LINE_DIR = 5;
const float DRIBBLE_TOUCH_LINE_END_DIR = 95;
// Action simulator.
const float PASS_NOISE = 1.1f;  // the x margin that separates forward from backward
const int MIN_ANG = -75;        // the dribble fan
const int MAX_ANG = 75;
const int DRIBBLE_FAN_STEP = 15;
const int SIM_DRIBBLE_ACTIONS = 20;      // room of the ball owner's dribble list
const int SIM_PASS_ACTIONS = 21;         // room of one receiver's pass or back-pass list
const int SIM_RECEIVERS = 11;
const float SIM_RECEIVER_MAX_DIST = 35.0f;
const int SIM_MY_REFERENCE_CONF = -3;    // receivers must be this fresh around me...
const int SIM_OTHER_REFERENCE_CONF = -1; // ...and around another ball owner
const float THROUGH_SPACING_SHARE = 0.28f;  // of the owner-receiver distance
const float THROUGH_SPACING_CAP = 7.0f;
const float THROUGH_SPACING_CAP_WING_ATT = 3.0f;  // for owners 7 and 8, the wing attackers
const float THROUGH_SPACING_BASE_FROM = 5.0f;
const float THROUGH_DIR_STEP = 45;
const int THROUGH_DIRS_EACH_SIDE = 3;
const float THROUGH_OWNER_NEAR = 2.0f;    // a point this near the owner ends its direction
const int THROUGH_PASS_VIEW_CONF = -4;    // at or below this the view of a through point is too old
const int DIRECT_PASS_VIEW_CONF = -5;     // ... and of a direct pass
const float SIM_MIN_BASE_VALUE = 0.6f;
const float SIM_MIN_RULE_MEAN = 0.4f;
const int SIM_AREA_OPP_CONF = -3;         // opponents this fresh crowd a target
const float AREA_BAND_DIST = 5.0f;
const float AREA_WEIGHT_VALUE = 0.95f;    // a freer target than this weighs double
const float AREA_WEIGHT_FACTOR = 2.0f;
const int PASS_CONF_FRESH = -2;
const int PASS_CONF_OLD = -4;
const float PASS_CONF_OLD_VALUE = 0.8f;
const float SHOOT_RULE_GOAL_DIST = 15.0f;
const float SHOOT_RULE_BALL_SPEED = 2.4f;
const float SHOOT_RULE_MIN_PROB = 0.7f;
const float DRIBBLE_MIN_TARGET_DIST = 5.0f;
const float DRIBBLE_NEAR_OPP_CHANGE_DIST = 3.1f;  // a nearer opponent turns the dribble anew
const float DRIBBLE_SECURE_SHARE = 0.1f;
const float DRIBBLE_SECURE_MIN_SPAN = 6.0f;
const float DIRECTION_FIT_FULL = 12;
const float DIRECTION_FIT_SPAN = 78;
const float DIRECTION_FIT_SHARE = 0.7f;
const int MATRIX_SIZE = 24;
// Forward positions. The rules name players by uniform number: the central
// midfielder 10, the striker 11 and the wing midfielder 6 who may carry the
// ball ahead of the central midfielder. Rules that mean a post or a side name
// the wing posts by it: the formations keep wing midfielder 6, wing attacker
// 7, sweeper 3 and wing defender 2 on the +y side, 9, 8, 4 and 5 on the -y
// side, and 10 on the +y side of 11.
const int CENTRE_MID_NO = 10;
const int STRIKER_NO = 11;
const int CARRYING_WING_MID_NO = 6;
const int PLUS_Y_WING_MID_NO = 6;
const int MINUS_Y_WING_MID_NO = 9;
const int PLUS_Y_WING_ATTACKER_NO = 7;
const int MINUS_Y_WING_ATTACKER_NO = 8;
const int PLUS_Y_SWEEPER_NO = 3;
const int MINUS_Y_SWEEPER_NO = 4;
const int PLUS_Y_WING_DEFENDER_NO = 2;
const int MINUS_Y_WING_DEFENDER_NO = 5;
// How exactly a forward keeps its point: loosely while the ball is not ours
// or deep in our half, tighter the further our ball is up the field.
const float FWD_LOOSE_NOISE = 1.5f;
const float STRIKER_LOOSE_NOISE = 2.0f;
const float FWD_DEEP_BALL_X = 2;    // our ball behind this: loose and may rest
const float FWD_MID_BALL_X = 15;
const float FWD_HIGH_BALL_X = 24;
const float FWD_MID_NOISE = 1.0f;
const float FWD_HIGH_NOISE_X = 0.7f, FWD_HIGH_NOISE_Y = 0.9f;
const float ATT_HIGH_NOISE_X = 0.5f, ATT_HIGH_NOISE_Y = 0.7f;
const float FWD_TOP_NOISE_X = 0.4f, FWD_TOP_NOISE_Y = 0.5f;
const int FWD_REST_FREE_CYCLES = 10;       // a ball free this long lets forwards rest
const float WING_ATT_REST_BALL_DIST = 35;  // our ball this far away and 10 m behind
const float WING_ATT_REST_BALL_BEHIND = 10;
const float FWD_NEAR_MATE_NOISE = 0.5f;    // tolerance beside a teammate on the ball
// Blends of the defensive, normal and offensive formations by the ball's x.
const float FWD_BLEND_END_X = 44;          // from here on the offensive formation
const float CENTRE_MID_BLEND_START_X = -5;
const float CENTRE_MID_BLEND_SPAN = 50;
const float CENTRE_MID_LOW_Y = -4;         // the defensive point's y is raised to this
const float CENTRE_MID_OUR_BALL_SHIFT_Y = 4.5f;
const float ATT_BLEND_SPAN_X = 30, ATT_BLEND_SPAN_Y = 29;
const float FWD_DEFENSIVE_BALL_X = 1;      // ball behind this: the defensive formation
const float FWD_NORMAL_BALL_X = 4;         // ball from here on: the normal formation
const float FWD_BAND_START_X = 15, FWD_BAND_END_X = 36, FWD_BAND_SPAN = 21;
const float FWD_BAND_INNER_Y = 13, FWD_BAND_OUTER_Y = 18;
const float STRIKER_DEFENSIVE_Y_SHARE = 0.25f, STRIKER_DEFENSIVE_MAX_Y = 10;
const float CENTRE_MID_DEFENSIVE_MAX_Y = 18;
const float CENTRE_MID_SUPPORT_AHEAD = 1.2f, CENTRE_MID_SUPPORT_Y = 11;
const float CENTRE_MID_NEAR_STRIKER = 6, CENTRE_MID_BESIDE_STRIKER_Y = 5;
const float FWD_CLOSE_MATE = 4;            // a teammate this near pushes the point aside
const float CENTRE_MID_CLOSE_MATE_Y = 4, ATT_CLOSE_MATE_Y = 3;
const float STRIKER_MIN_X = -2.5f;
const float CARRIER_SUPPORT_MAX_X = 30;    // behind this, stay ahead of wing midfielder 6
const float WING_ATT_MIN_X = -15.5f;
const float WING_ATT_SIDE_Y = 3;           // ball this near the middle keeps the side
const float WING_ATT_FAR_END_X = 48, WING_ATT_FAR_SPAN = 12, WING_ATT_FAR_SHARE = 0.35f;
const float WING_ATT_DEFENCE_START_X = 10, WING_ATT_DEFENCE_END_X = 37;
const float WING_ATT_DEFENCE_MIN_STAMINA = 2300;
const float WING_ATT_DEFENCE_LEVEL = -1, WING_ATT_DEFENCE_BEHIND = -10;
const float WING_ATT_DEEP_BALL_X = -20, WING_ATT_FAR_SIDE_BALL_X = -23;
const float WING_ATT_RETURN_BALL_X = -18, WING_ATT_RETURN_BEHIND = -5;
const float WING_ATT_NORMAL_BALL_X = -17;
// Play without the ball: a forward beyond the offside line steps back, a
// tired one rests facing the ball, one off its point returns.
const float FWD_OFFSIDE_NOISE_OURS = 2.0f, FWD_OFFSIDE_NOISE = 1.0f;
const float FWD_OFFSIDE_RETREAT = 6;
const float FWD_TIRED_STAMINA = 3100;      // below it the tolerance widens with their ball
const float FWD_TIRED_NOISE_X = 1.2f, FWD_TIRED_NOISE_Y = 1.5f;
const float CENTRE_MID_WIDEN_BALL_X = 7, WING_ATT_WIDEN_BALL_X = 12;
const float CENTRE_MID_BEST_STAMINA = 2500, ATT_BEST_STAMINA = 3100, WING_ATT_BEST_STAMINA = 3000;
const float FWD_FACE_BALL_ANGLE = 110;     // the ball further off the body than this: turn
// Wing midfielder positioning.
const float WING_MID_PRESS_AHEAD = 4;      // the ball this far ahead in their third pulls
const float WING_MID_PRESS_SHARE = 0.12f;  // share of the ball distance pulled towards it
const float WING_MID_MIDDLE_X = 19;        // the ball within this |x|: the middle rules
const float WING_MID_SAME_SIDE_AHEAD = 5;
const float WING_MID_FRESH_STAMINA = 3000;
// How near counts as at a point grows by the ball distance over this.
const float BALL_DIST_TOLERANCE_SCALE = 45;
const float WING_MID_MIDDLE_NOISE = 1.5f, WING_MID_ZONE_NOISE = 1.0f;
const float WING_MID_FAR_BALL = 30, WING_MID_TIRED_STAMINA = 2600, WING_MID_SLOW_BALL_X = 25;
const float WING_MID_DEFENCE_BALL_BACK = 1.5f;  // the sweeper's point for a ball this far back
const float WING_MID_CENTRAL_BALL_Y = 4, WING_MID_CENTRAL_STEP_Y = 2;
const float WING_MID_GAP_CENTRAL = 8, WING_MID_GAP_NEAR = 7, WING_MID_GAP_FAR = 9;
const float WING_MID_GAP_SLACK = 1;        // the x gap to the sweeper may differ this much
const float WING_MID_WIDE_Y = 18, WING_MID_WIDE_BALL_X = -32, WING_MID_WIDE_STEP = 4;
const float WING_MID_ATTACK_BALL_X = 30, WING_MID_ATTACK_MIN_Y = 1, WING_MID_ATTACK_STEP_Y = 2.5f;
// Hysteresis: a wing midfielder at least this far ahead of our last-defender
// line may stand where it is inside a box round its point.
const float WING_MID_AHEAD = 6;
const float WING_MID_ARRIVED = 1;
const float WING_MID_NEARER = 1.2f, WING_MID_MOVED = 4;
const float WING_MID_BOX_STAMINA = 2500, WING_MID_BOX_Y = 4, WING_MID_BOX_X = 2.5f,
            WING_MID_TIRED_BOX_X = 3.5f;
const float WING_MID_SPENT_STAMINA = 2000, WING_MID_SPENT_FAR = 8, WING_MID_SPENT_NEAR = 5;
const int WING_MID_THREAT_CYCLES = 3;
const float WING_MID_LEVEL_BEHIND = 1, WING_MID_LEVEL_AHEAD = 4;
// Man marking: the gap kept to the marked opponent, the tolerance of that
// gap by own distance to the ball, the margins of the box between opponent
// and ball, and the turn, facing and follow limits of the state machine.
const float MARK_DIST = 0.5f;
const float MARK_TOL_NEAR = 1.1f;          // ball nearer than MARK_TOL_NEAR_DIST
const float MARK_TOL_MID = 1.5f;           // ... nearer than MARK_TOL_MID_DIST
const float MARK_TOL_DEEP = 1.9f;          // farther, with the opponent behind MARK_DEEP_X
const float MARK_TOL_FAR = 2.0f;           // ... nearer than MARK_TOL_FAR_DIST
const float MARK_TOL_VERY_FAR = 2.5f;
const float MARK_TOL_NEAR_DIST = 6;
const float MARK_TOL_MID_DIST = 10;
const float MARK_TOL_FAR_DIST = 15;        // from here the mark point also drops back
const float MARK_DEEP_X = -40;
const float MARK_BOX_BALL_MARGIN = 0.7f;
const float MARK_BOX_OPP_MARGIN = 0.2f;
const float MARK_GOAL_SIDE_BALL_DIST = 20; // a nearer ball puts the marker goal side...
const float MARK_GOAL_SIDE_ANGLE = 45;     // ...as does a ball ahead of the opponent within this
const float MARK_FACE_OPP_DIST = 5;        // this near the ball face as the opponent does
const float MARK_FACE_SIDE_DIST = 35;      // this far face across the opponent-ball line
const float MARK_FACE_BLEND_DIST = 30;     // the blend between the two over this distance
const float MARK_SAME_BODY_DIFF = 20;      // degrees: body as the opponent's
const float MARK_FACING_DIFF = 30;         // degrees: body as wanted
const float MARK_FOLLOW_DASH_DIST = 3;     // a dash still follows the opponent this near
const float MARK_CLOSE_DIST = 1;
const float MARK_RUN_DIST = 4;             // farther from the opponent run to the mark point
const float MARK_KEEP_RUN_DIST = 1.2f;     // ... and keep running while farther than this
const float MARK_BALL_BEHIND_X = 1;
const float MARK_TURN_MIN = 8;             // a smaller turn is left for a dash
const float MARK_MOVE_WATCH_DIST = 10;     // this near the ball (or a controlled one nearer
const float MARK_MOVE_WATCH_HELD_DIST = 25; // than this) the move keeps the ball in view
const float MARK_BEHIND_BALL_DASH_BOOST = 20;
const float MARK_PLAIN_DASH_POWER = 30;
const int MARK_RESTART_CYCLES = 2;         // a longer pause starts the state machine afresh
const float MARK_REACH_DIST = 0.2f;        // the mark point is reached this near
const float MARK_NO_TARGET = 100;          // the mark point after a restart
// Who to mark: the corridor lines from beside the half-way line to beside our
// penalty area, the margin of a corridor, how near a teammate marks an
// opponent already, and the farthest an opponent to mark may be.
const float MARK_LINE_HALFWAY_Y = 34;
const float MARK_LINE_DEEP_X = -36;
const float MARK_LINE_DEEP_Y = 20;
const float MARK_CORRIDOR_MARGIN = 0.5f;
const float MARK_TAKEN_DIST = 3.5f;
const float MARK_SEARCH_DIST = 100;

// Free-point search: rings of 1 m steps round the player, directions
// FREE_POINT_ANGLE apart, the least pass chance a point needs, the weights of
// goal gain, opponent term and ring bonus, and the opponents that count.
const int FREE_POINT_CYCLES = 12;
const int FREE_POINT_ANGLE = 30;
const float FREE_POINT_MIN_PASS_PROB = 0.5f;
const float FREE_POINT_GAIN_OFFSET = 12;      // added to the goal gain and to each opponent term
const float FREE_POINT_GAIN_SCALE = 24;
const float FREE_POINT_GAIN_WEIGHT = 0.45f;
const float FREE_POINT_OPP_WEIGHT = 0.4f;
const float FREE_POINT_RING_WEIGHT = 0.15f;
const float FREE_POINT_OPP_SCALE = 36;
const float FREE_POINT_NEAR_OPP_DIST = 3;     // opponents this near count whatever their side
const float FREE_POINT_FAR_OPP_DIST = 15;     // ... farther ones up to here in the direction
const float FREE_POINT_OPP_SECTOR = 45;       // degrees either side of the direction
const float FREE_POINT_BODY_DIFF = 15;        // a direction this near the body is preferred
const float FREE_POINT_BODY_VALUE_GAP = 0.3f; // ... while its value is this near the best
const float FREE_POINT_OFFSIDE_MARGIN = 1;
const float FREE_POINT_BALL_SIDE_X = 10;      // a ball this near in x closes the far side

// Defenders' strategic positions. The line limit by ball x: each band is
// open at both ends, and a ball in the gaps between bands keeps the limit it
// had; beyond the last band the offside line limits the line.
const int DEFENDER_LINE_BANDS = 4;
const float DEFENDER_LINE_BAND_LOW[DEFENDER_LINE_BANDS] = {-10000, -18.5f, -8.5f, 6.5f};
const float DEFENDER_LINE_BAND_HIGH[DEFENDER_LINE_BANDS] = {-20, -10, 5, 12};
const float DEFENDER_LINE_BAND_MAX_X[DEFENDER_LINE_BANDS] = {-30, -22, -15, -8};
const float DEFENDER_LINE_OFFSIDE_BALL_X = 13.5f;
// The ball about to be won: the expected ball point stands in for it.
const int DEFENDER_EXPECT_FREE_MIN = 4;
const int DEFENDER_EXPECT_FREE_MAX = 7;
const float DEFENDER_EXPECT_AHEAD_MIN = 8;
const float DEFENDER_EXPECT_AHEAD_MAX = 20;
const int DEFENDER_EXPECT_FAST_FREE_MIN = 2;
const int DEFENDER_EXPECT_FAST_FREE_MAX = 9;
const float DEFENDER_EXPECT_FAST_VEL_X = 0.85f;
const float DEFENDER_EXPECT_FAST_SPEED = 1.2f;
const int DEFENDER_OPP_FIRST_MARGIN = -1;      // an opponent's point only when this much faster
const float DEFENDER_BALL_BACK_X = 1.5f;        // the reference point lies this far back
const float WING_FAR_BALL_AHEAD_X = 5;          // a wing defender far from a ball not ahead...
const float WING_FAR_BALL_DIST = 22;
const float WING_FAR_BALL_PUSH_X = 2;           // ...takes it this much further up
const float DEFENDER_NEAR_LINE_X = 8;           // a ball this near ahead starts the adjustment
const int DEFENDER_ADJUST_CYCLES = 4;           // which lasts this many own cycles after
// The partner adjustments.
const float DEFENDER_SIDE_BALL_Y = 2.1f;        // a ball beyond this is on my side
const float DEFENDER_GAP_Y = 2;                 // a partner this little out of place is ignored
const float DEFENDER_PARTNER_CONF_X = 0.75f;    // per cycle of partner age, metres of x
const int DEFENDER_PARTNER_MIN_CONF = VERY_GOOD_CONF;
const int SWEEPER_PARTNER_MIN_CONF = -4;
const int WING_INTERCEPT_MARGIN = 3;
const int WING_INTERCEPT_ALONE_CYCLES = 20;
const float WING_SHIFT_Y_SHARE = 0.5f;
const float WING_SHIFT_Y_MAX = 4;
const float WING_SHIFT_Y_WIDE_Y = 18;
const float WING_SHIFT_Y_NEAR_BASE = 2.5f;
const float WING_SHIFT_Y_BASE = 1.5f;
const float WING_SHIFT_X_GAP = 2;
const float WING_SHIFT_X_BASE = 0.1f;
const float WING_SHIFT_X_MAX = 4;
const float WING_CENTRE_BALL_Y = 7;
const float WING_DEEP_BALL_X = -35;
const float WING_PARTNER_CHASE_GAP_Y = 7;
const float WING_PARTNER_GAP_Y = 8;
const float SWEEPER_SIDE_BALL_Y = 2;
const float SWEEPER_PULL_GAP_X = 2.1f;
const float SWEEPER_PULL_OFFSET = 2;
const float SWEEPER_PULL_SHARE = 0.5f;
const float SWEEPER_PULL_MAX = 3;
const float SWEEPER_SHIFT_Y_SHARE = 0.35f;
const float SWEEPER_SHIFT_Y_MAX = 3;
const float SWEEPER_SHIFT_Y_CENTRE_BASE = 1.5f;
const float SWEEPER_SHIFT_Y_FAR_BASE = 2.0f;
const float SWEEPER_SHIFT_Y_NEAR_BASE = 0.5f;
// Step up behind a ball about to be won, or fall back.
const float DEFENDER_STEP_UP_DX = 1.5f;
const float DEFENDER_FALL_BACK_DX = -2.3f;
const int DEFENDER_STEP_FREE_SLACK = 3;
const float SWEEPER_STEP_UP_MAX_DY = 3.5f;
const float DEFENDER_STEP_BODY_DIFF = 15;
const float DEFENDER_STEP_DIST = 6;
const float DEFENDER_FALL_BACK_X = -50;
const float WING_FALL_BACK_BALL_Y = 5;
const float SWEEPER_FALL_BACK_BALL_Y = 3;
const float WING_FALL_BACK_WIDE_Y = 12;
const float WING_FALL_BACK_BALL_WIDE_Y = 17;
const float SWEEPER_FALL_BACK_WIDE_Y = 3;
const float SWEEPER_FALL_BACK_BALL_WIDE_Y = 10;
const float DEFENDER_FALL_BACK_KEEP_Y = 2;
// Block. The plan's zone lines are the tackle's corner lines; a zone is
// changed near them only once the plan is stale.
const int BLOCK_NEVER_UPDATED = -10000;
const float BLOCK_BALL_AT_OPP_MARGIN = 0.8694f;  // with ball and player size: the ball is his
const int BLOCK_TACKLED_CYCLES = 10;             // an opponent who tackled this recently has no ball
const float BLOCK_REACH_DIST = 0.5f;             // how near a race point must be reached
const float BLOCK_ON_RAY_DEGREES = 10;           // a player this far off a ray's angle is on it
const float BLOCK_BODY_RAY_REACH_DIST = 0.4f;    // the point where the body line meets a ray...
const int BLOCK_BODY_RAY_CYCLES = 3;             // ...is taken when reached in fewer cycles
const float BLOCK_GOAL_RAY_TURN = 5;             // degrees a ray in front of goal leans to the mate
const int BLOCK_GOALIE_BALL_CYCLES = 4;          // the keeper looks at most this far ahead at the ball
const float BLOCK_MEET_POINT_DIST = 1;           // the ball this near its meeting point is there
const float BLOCK_AWAY_FROM_BALL_DIST = 0.8f;
const float BLOCK_ZONE_HYSTERESIS = 1.5f;        // distance from a zone line that changes the zone
const float BLOCK_UPPER_FIELD_DEPTH = 25;        // ahead of our goal line by this: zone 2
const float BLOCK_GOAL_FRONT_Y = 7;              // |y| in front of our goal
const float BLOCK_FAR_X = -30;                   // ahead of this a back ray goes straight back...
const float BLOCK_FAR_SIDE_Y = 25;               // ...below this signed y
const float BLOCK_DEEP_X = -36;                  // behind this P is deep in our half
const float BLOCK_WING_GOAL_Y = 9;
const float BLOCK_RULE_RAY_X = -25;             // behind this the angle rule's point is raced
const float BLOCK_FIELD_DEFENSIVE_X = -50;       // a field player's stand-in for the keeper's point
const float BLOCK_KEEPER_LEVEL_DIST = 0.6f;
const float BLOCK_BALL_NEAR_DIST = 3.5f;         // a ball this near that he runs onto is the point
const float BLOCK_SIDE_OPP_Y = 20;               // an opponent wider than this and ahead of...
const float BLOCK_SIDE_OPP_X = -32;              // ...this is raced on his body line
const float BLOCK_CLOSE_DIST = 4;                // nearer than this the player is close to P
const float BLOCK_GOAL_MOUTH_X = -44;            // behind this a player level with P steps onto the ray
const float BLOCK_LEVEL_X = 0.5f;
const float BLOCK_SHORTCUT_MIN_Y = 2.5f;
const float BLOCK_SHORTCUT_SHARE = 4;            // of the y gap, the step along the ray
const float BLOCK_OPP_CLEAR_DIST = 1.5f;         // the opponent this near a point is already there
const int BLOCK_RACE_SPAN = 50;                  // counts further apart are no race
const int BLOCK_SIDE_RACE_SLACK = 5;             // cycles a square-on race may be behind
const int BLOCK_FALLBACK_MARGIN = 2;
const int BLOCK_NEAR_OPP_CYCLES = 10;            // the opponent nearer than this: the point itself
const int BLOCK_NEAR_OWN_CYCLES = 5;
const float BLOCK_CHOICE_BY_DIST_Y = 7.5f;       // below this signed y deep points go by distance
const float BLOCK_BALL_MIN_SPEED = 0.2f;         // a slower ball is not run onto
const float BLOCK_RUN_ONTO_MIN_POWER = 20;       // a weaker dash does not reach it
const float BLOCK_GOALIE_OPP_CENTRE_Y = 1.5f;    // an opponent this central is on any ray
const float BLOCK_GOALIE_RAY_DIST = 0.1f;
const float BLOCK_MOUTH_Y = 8;                   // P within this |y| deep: the goal mouth points
const float BLOCK_MOUTH_X = -47.5f;
const float BLOCK_MOUTH_SIDE_Y = 3.5f;
const float BLOCK_BACK_WIDE_TURN = 20;           // degrees off straight back a back run leans...
const float BLOCK_BACK_DEFENDER_TURN = 10;       // ...or a defender's
const int BLOCK_BACK_OPP_CYCLES = 2;
const float BLOCK_STOP_LINE_Y = 35;
const float BLOCK_BACK_NEAR_X = -32;             // between these x a back run crosses...
const float BLOCK_BACK_FAR_X = -47;              // ...the straight-back line
const float BLOCK_BACK_GAP_Y = 4;
const float BLOCK_BACK_CORNER_TURN = 15;
const float BLOCK_BACK_CORNER_MIN_Y = 8;
// Re-planning the block.
const float BLOCK_REPLAN_POINT_MOVE = 2;       // P this far from the last plan's while the ball is free
const float BLOCK_BALL_ON_BODY_DEGREES = 15;   // the ball this near the body line lies ahead of us
const float BLOCK_OPP_OFF_BALL_DIST = 1;       // ...and is not his beyond this
const float BLOCK_OPP_PLAYED_DIST = 1.5f;      // this near the ball he may play it next
const float BLOCK_OPP_NEAR_DIST = 5;
const int BLOCK_OPP_FAR_CYCLES = 7;            // he needs longer than this for the ball
const float BLOCK_BODY_RACE_X = -40;           // behind this his body line is raced
const float BLOCK_BODY_RACE_WIDE_Y = 25;
const int BLOCK_BODY_RACE_SLACK = 5;
const float BLOCK_POINT_REACHED_DIST = 1;      // the plan's point this near is reached
const float BLOCK_OPP_TURNED_DEGREES = 20;     // his body turned further: a body-line plan goes
const float BLOCK_BACK_SIDE_GAP_Y = 5;
const float BLOCK_OPP_FACING_BACK = 170;       // he runs for his own goal beyond this body angle
const float BLOCK_ROLLING_MAX_SPEED = 1.5f;    // a slower ball along his body rolls with him
const float BLOCK_GOALIE_TURN_SLACK = 4;       // the keeper's body may stray this much plus...
const float BLOCK_GOALIE_TURN_SHARE = 5;       // ...his depth divided by this
const float BLOCK_GOALIE_OFF_LINE_DIST = 0.3f; // the keeper this far off his point is drawn out
const float BLOCK_GOALIE_OFF_POINT = 0.2f;
const float BLOCK_GOALIE_OFF_GROWTH = 0.5f;
// The block's run.
const float BLOCK_CORNER_OPP_X = -32;          // an opponent behind this in our corner...
const float BLOCK_CORNER_P_Y = 12;             // ...and wider than this
const float BLOCK_CORNER_AHEAD_X = 0.7f;
const float BLOCK_CORNER_WIDE_MARGIN = 0.2f;
const float BLOCK_CORNER_MIN_DIST = 1;
const float BLOCK_BEHIND_DIST = 2.5f;          // this near P behind him: close play
const double BLOCK_TACKLE_MIN_PROB = 0.9;
const int BLOCK_TACKLE_POWER = 100;
const float BLOCK_OPP_FULL_DASH = 100;        // his dash when he runs all out
const float BLOCK_CORNER_DEEP_X = -46;         // deeper, running square: stand on P
const float BLOCK_CORNER_LEAN = 10;            // his run leans this much away from us
const float BLOCK_CORNER_ALIGNED = 15;         // our body this near his run...
const float BLOCK_CORNER_NEAR_ALIGNED = 25;    // ...or this near when we win the race
const int BLOCK_CORNER_RACE_SLACK = 3;
const float BLOCK_CORNER_NEAR_DIST = 7;
const float BLOCK_CORNER_STEEP_X = -43;        // behind this his cut inside is steeper
const float BLOCK_CORNER_STEEP_DIR = 60;
const float BLOCK_CORNER_FLAT_DIR = 75;
const float BLOCK_CORNER_INSIDE_Y = 2.5f;      // the point inside him to race for
const float BLOCK_CORNER_AHEAD_OFFSET_X = 0.8f;
const float BLOCK_CORNER_AHEAD_DIR = 45;
const float BLOCK_CORNER_HOME_DIST = 5;        // this near the strategic position...
const float BLOCK_CORNER_HOME_DIR = 80;        // ...the offset leans less
const float BLOCK_CORNER_AWAY_DIR = 90;
const float BLOCK_CORNER_KEEP_DIST = 1.5f;     // a new corner point this near the old keeps the old
const float BLOCK_CORNER_KEEP_Y = 0.5f;
const float BLOCK_CORNER_MOVE_DIST = 0.3f;
const float BLOCK_RUN_DEGREES = 15;            // the movement's direction tolerance
const float BLOCK_SEIS_DEGREES = 15;           // this near a ray's angle stands on it
const float BLOCK_SEIS_AT_P = 1;               // nearer than this we are at P
const float BLOCK_SEIS_NEAR_P = 1.5f;
const float BLOCK_SEIS_BALL_WIDE_Y = 6.5f;
const float BLOCK_SEIS_BALL_FAR_X = -32;
const int BLOCK_SEIS_CLOSE_CYCLES = 2;
const float BLOCK_SEIS_MOUTH_X = -43;
const float BLOCK_SEIS_MOUTH_Y = 11;
const float BLOCK_SEIS_SIDE_GAP_Y = 1;
const float BLOCK_SEIS_SIDE_Y = 6.5f;
const float BLOCK_SEIS_CUT_DIR = 80;
const float BLOCK_SEIS_CUT_REACHED = 0.5f;
const float BLOCK_SEIS_GOAL_X = -45;
const float BLOCK_SEIS_LINE_X = -51;           // the last resort's points by our goal line
const float BLOCK_SEIS_LINE_MIN_Y = 7;
const float BLOCK_SEIS_OPP_FAR_X = -32;
const float BLOCK_SEIS_OPP_WIDE_Y = 12;
const float BLOCK_SEIS_OPP_MOVED = 0.3f;       // his full-speed step shorter than this: stand on P
const float BLOCK_GOALIE_AHEAD_X = 1;
const float BLOCK_GOALIE_SEIS_NEAR = 2.5f;
const float BLOCK_GOALIE_ALIGNED = 10;
const float BLOCK_CLOSE_TURN_LEAN = 5;
const float BLOCK_CLOSE_DASH_BACK = 3;
const float BLOCK_MOVE_BACK_DIST = 2;          // a fresh plan's point may be backed onto from this near
const float BLOCK_MOVE_EXACT_DIST = 0.1f;
const float BLOCK_NEAR_POST_Y = 7;             // he is taken to run for our near post
const float BLOCK_NEAR_SIDE_DIR = 100;         // the ray from P to our side of him
const float BLOCK_NEAR_ALIGNED = 20;           // our body this near his run: dash
// Decision frame: an opponent this many cycles behind the faster of us and
// our first teammate still races us; a heard pass to me is waited for this
// many own cycles; the teammate I advise gets the ball within this many.
const int RACE_INTERCEPT_MARGIN = 3;
const int RECEIVER_PASS_WAIT_CYCLES = 3;
const int ADVISE_MATE_MAX_CYCLES = 2;
const int NEAREST_OPP_TO_ME_CONF = GOOD_CONF;
const float GOALIE_START_DIST_FROM_GOAL = 3.0f;  // the goalkeeper's distance before any play

// Intercept and block verdicts. A teammate is clearly faster by his distance
// over this plus one cycle; the ball's and players' distances compare in
// these metres.
const float VERDICT_DIST_PER_CYCLE = 10;
const float HEARD_BALL_SLOW_SPEED = 0.5f;   // a heard ball slower than this is not chased
const float SWEEPER_INTERCEPT_MAX_X = 5;    // a sweeper leaves a ball beyond this x
const float DEFENDER_BALL_AHEAD_X = 10;     // ... and a defender a ball this far ahead
const float GOALIE_PENALTY_HALF_Y = 8.5f;   // our goalkeeper races for a ball this central
const int DEFENDER_RACE_CYCLES = 4;         // an opponent this many cycles ahead is raced
const int CONTROLLER_BLOCK_WAIT = -4;       // after our own control the defender waits longer
const int FREE_BALL_BLOCK_WAIT = -1;
const float DEFENDER_BLOCK_NEAR = 7;        // ball and opponent this near to block in a race
const float DEFENDER_BLOCK_BALL_NEAR = 9;   // the ball this near to block otherwise
const float DEFENDER_BLOCK_OPP_CLOSE = 4;   // an opponent this near is blocked anyway...
const float DEFENDER_BLOCK_GOAL_X = -40;    // ...in our penalty area behind this x
const float DEFENDER_BLOCK_OWN_HALF_X = 25; // ...or with the ball behind this x
const float SWEEPER_CORNER_X = -47;         // a sweeper leaves an opponent this deep...
const float SWEEPER_CORNER_Y = 12.5f;       // ...and this wide
const float SWEEPER_GOAL_LINE_X = -47.2f;   // the point a sweeper defends this deep...
const float SWEEPER_GOAL_LINE_Y = 6.8f;     // ...and this wide is in the corner...
const float SWEEPER_CORNER_KEEP_Y = 12.7f;  // ...where he stays nearer than this
const float BACK_LINE_BALL_AHEAD_X = 6;     // a ball this near our line counts the back four
const int BACK_LINE_LAST_NO = 5;
const float SWEEPER_AREA_BLOCK_SHIFT = 2.5f;  // a blocking sweeper reaches this much wider
// Midfield and attack: waiting on the ball's path, the racing margins, the
// blocking reach by post, position and stamina.
const int ATTACKER_NEAR_GOAL_CYCLES = 3;
const float STAY_MAX_LINE_DIST = 3;         // the ball line passes me this near to wait
const float STAY_CENTRE_LINE_DIST = 2;      // ... or this near at the centre spot
const float STAY_CENTRE_DIST = 1;
const int STAY_CENTRE_MIN_CYCLES = 2;
const int STAY_MIN_CYCLES = 3;
const int STAY_OPP_LATE_CYCLES = 2;
const int STAY_SPARE_CYCLES = 2;
const float STAY_MIN_BALL_DIST = 2.5f;
const float STAY_MIN_BALL_SPEED = 0.6f;
const float STAY_ATTACK_BALL_X = 35;
const float STAY_MAX_X = 32.1f;
const float STAY_REACH_SLACK = 0.2f;
const float OFF_PITCH_X = 54;
const float OFF_PITCH_Y = 39;
const float MID_FREE_BALL_X = 12;
const int MID_RACE_CYCLES = 3;
const int MID_RACE_MAX_CYCLES = 4;
const float MID_RACE_POINT_SLACK = 2;
const float MID_KEEP_INTERCEPT_SLACK = 3;
const float MID_GIVE_UP_MIDFIELD = 6;
const float MID_GIVE_UP_OTHERS = 10;
const int MID_GIVE_UP_FREE_CYCLES = 3;
const float TIRED_STAMINA = 2900;
const float TIRED_BALL_X = 26;
const float MID_BLOCK_DIST = 5;
const float MID_BLOCK_TIRED_DIST = 1;
const float WING_BLOCK_FAR = 10;
const float WING_BLOCK_MID = 7;
const float WING_BLOCK_NEAR = 5;
const float WING_BLOCK_DEFAULT = 6;
const float WING_BLOCK_FAR_MIN_X = -30;
const float WING_BLOCK_FAR_MAX_X = 0;
const float WING_BLOCK_FAR_STAMINA = 2351;
const float WING_BLOCK_MID_MIN_X = -25;
const float WING_BLOCK_MID_MAX_X = 32;
const float WING_BLOCK_LOW_STAMINA = 2500;
const float ZONE_PERMIT_MIN_X = -10;        // the front three do not block behind this
const int TACKLE_SEEN_CYCLES = 10;
const float MID_BLOCK_CLOSE_DIST = 3;
const float TEAMMATE_CLOSER_SLACK = 1;

// Positioning at their place kick: the target kept off the ball's circle,
// the path round it, and the ball watched when unseen for a while.
const float THEIR_KICK_NORMAL_BALL_X = 30;     // a ball short of this: own strategic position
const float THEIR_KICK_AWAY_DIST = 9.2f;       // a target this near the ball is moved
const float THEIR_KICK_SWEEPER_AWAY_DIST = 9.4f;
const float THEIR_KICK_PATH_RADIUS = 9.3f;     // the circle a path must not cut
const float THEIR_KICK_TARGET_RADIUS = 10;     // a moved target lies on this circle
const float THEIR_KICK_MAX_Y = 34.5f;          // a moved target stays within this |y|
const float THEIR_KICK_ARRIVED = 1;            // plus the ball distance / BALL_DIST_TOLERANCE_SCALE
const int THEIR_KICK_UNSEEN_CONF = -2;         // a ball older than this is looked at
const float THEIR_KICK_TOUCHLINE_BALL_Y = 16;  // the wing midfielder's shift needs |y| beyond
const float THEIR_KICK_TOUCHLINE_SHIFT = 10;
const float THEIR_KICK_GOAL_KICK_X = 36;       // a wing attacker this far up at their goal kick
const float THEIR_KICK_GOAL_KICK_LIMIT_X = 35.5f;
const float THEIR_KICK_CROSS_DEGREES = 15;     // the ball's foot counts as ahead within this
// Wing defender and sweeper decisions.
// Our goalkeeper's kick rolling faster than this towards my side restarts play.
const float DEFENDER_GOAL_KICK_SPEED = 0.7f;
// Off the point by more than the ball distance's tolerance plus a margin, a
// defender goes back; the wider margin holds while the point lies up field.
const float DEFENDER_RETURN_FAR_MARGIN = 0.8f;
const float DEFENDER_RETURN_NEAR_MARGIN = 0.6f;
const float DEFENDER_WING_FOCUS_BALL_X = -30;  // a ball behind this is kept in view on the way
const float DEFENDER_SWEEPER_FOCUS_BALL_X = -35;
// The sweeper's way back is slower the farther the ball is ahead of its
// point: ahead of the first (our ball) or second (any other) limit slow,
// ahead of the near limit normal.
const float SWEEPER_SLOW_OUR_BALL_DX = 20;
const float SWEEPER_SLOW_OTHER_BALL_DX = 25;
const float SWEEPER_NORMAL_BALL_DX = 10;
const float DEFENDER_HEARD_PASS_BACK_DIST = 4;  // a heard pass point this near behind is backed into
// With the ball: a teammate is passed to above this confidence, and ahead
// receivers must stand this far ahead of me.
const float DEFENDER_PASS_CONF = 0.7f;
const float DEFENDER_PASS_AHEAD_X = 5;
const float DEFENDER_RECEIVER_PROB = 0.4f;  // receivers are recognised from this chance on
// Zone 1: room to turn out of a backward body direction (the near test, the
// wider one off their end), and the dribble's room.
const float DEFENDER_TURN_ROOM = 1.75f;
const float DEFENDER_TURN_ROOM_FAR = 2.1f;
const float DEFENDER_TURN_ROOM_MIN_X = 35;
const float DEFENDER_TURN_FREEZE_Y = 20;  // a ball lost by the turn this wide is stopped
const float WING_DRIBBLE_ROOM = 3, WING_DRIBBLE_ROOM_AHEAD = 1, WING_DRIBBLE_AHEAD_X = -35;
const float SWEEPER_DRIBBLE_ROOM = 5, SWEEPER_DRIBBLE_ROOM_AHEAD = 2.5f;
const float SWEEPER_DRIBBLE_AHEAD_X = -30;
// The clear toward the corner aims at (52.5, +-22), or (52.5, +-20) from
// this wide.
const float CORNER_CLEAR_WIDE_Y = 25;
const float CORNER_CLEAR_AIM_Y = 22, CORNER_CLEAR_WIDE_AIM_Y = 20;
// The sweeper's clear through the widest gap: up field ahead of this x
// (towards the centre from this wide), towards its own side behind it.
const float SWEEPER_CLEAR_DEEP_X = -35;
const float SWEEPER_CLEAR_WIDE_Y = 15;
const float SWEEPER_CLEAR_OPEN = 60, SWEEPER_CLEAR_DEEP_MIN = 20, SWEEPER_CLEAR_DEEP_MAX = 90;
// The wing defender's block gate: the lens from (GATE_X, +-GATE_LENS_Y) to
// our goal, the band behind GATE_BAND_X where a running block goes on, the
// corner beyond GATE_CORNER_Y where it never starts.
const float DEFENDER_GATE_X = -30;
const float DEFENDER_GATE_LENS_Y = 22;
const float DEFENDER_GATE_CORNER_Y = 24;
const float DEFENDER_GATE_BAND_X = -28;  // also where a named opponent is let come
// The forward posts' role frame and the fallback chain.
const float STOP_HOME_DIST = 0.5f;            // at a stop, this near the home counts as there
const float STOP_LOOK_TURN = 81;              // the look-around turn at a stop
const float LOW_VIEW_MOVED_DIR = 45;          // the ball this far from where it was seen...
const float LOW_VIEW_BALL_DIR = 10;           // ...and off the head's axis calls for a turn,
const float LOW_VIEW_NEAR_BALL = 10;          // as does a ball nearer than this
const float LOW_VIEW_DASH_POWER = 50;
const double PASS_POINT_BACK_DIST = 4.0;      // the pass point may be backed into from this near
const float WING_ATT_DEEP_FORMATION_BALL_X = 23;  // the wing attacker falls back deep beyond this
const float WING_ATT_REPLAN_DIST = 3;         // the opponent moved this far: new block point
const int WING_ATT_REPLAN_CYCLES = 3;         // a block point older than this is renewed
const float WING_ATT_REPLAN_NEAR = 1;         // as is one with the opponent this near me
const float WING_ATT_BLOCK_SHIFT_X = 0.5f;    // the block point lies this far goal-side
const float WING_ATT_TRY_DIST = 3;            // the block is tried this near the opponent...
const int WING_ATT_RECENT_BLOCK_CYCLES = 2;   // ...or, just after a block made,
const float WING_ATT_RECENT_TRY_DIST = 4;     // this near
const double WING_ATT_BLOCK_BACK_DIST = 2.0;  // the block point may be backed into this near

// The fallback chain and its marking allowance.
const float FALLBACK_THROUGH_PASS_PROB = 0.4f;  // through passes likelier than this are seen
const float FALLBACK_POSITION_MARGIN = 1.5f;    // nearer the strategic position counts as there
const float MARK_ALLOW_BALL_X = -38;            // marking starts with the ball behind this...
const float MARK_ALLOW_BALL_Y = 10;             // ...and wider than this
const float MARK_PARTNER_BALL_DIST = 4;         // the partner this near the ball has it
const float MARK_AREA_RADIUS = 5;               // around my strategic position
const float MARK_OTHER_BACK_DIST = 4;           // the other centre back farther off leaves him to me
// The goalkeeper's play. At a stop it stands at this point, facing the
// field within the tolerance; with a low view quality it turns to a ball
// this far off the head (and the head this far off the ball), or this near,
// else dashes gently.
const float GOALIE_STOP_X = -48;
const float GOALIE_STOP_TOLERANCE = 0.1f;
const float GOALIE_FACING_TOLERANCE = 10;
// The ball counts as at hand this far inside the catchable length, or this
// far beyond it while the keeper would meet it outside the area.
const float GOALIE_AT_HAND_INSIDE = 0.1f;
const float GOALIE_AT_HAND_BEYOND = 0.15f;
// With the ball: pass chances to beat outside the area and during the catch
// ban, the clear's half sector from straight ahead and its opponent reach.
const float GOALIE_PASS_PROB = 0.8f;
const float GOALIE_BAN_PASS_PROB = 0.7f;
const float GOALIE_CLEAR_SECTOR = 60;
const float GOALIE_CLEAR_REACH = 40;
const float GOALIE_STILL_BALL_SPEED = 0.001f;  // a slower ball needs no freezing
const float GOALIE_LOOK_AROUND_TURN = 45;
// After a catch: the box the keeper goes back into, the corner of it he
// holds the ball at, the waiting window in server cycles with the stamina
// a move needs, the move short of the receiver within its limits, the last
// move across the goal, and how free a receiver must be.
const float GOALIE_HOLD_BACK_X = -48.5f;
const float GOALIE_HOLD_FRONT_X = -46;
const float GOALIE_HOLD_HALF_Y = 9;
const float GOALIE_HOLD_X = -48;
const float GOALIE_HOLD_Y = 8;
const int GOALIE_HOLD_MIN_CYCLES = 65;
const int GOALIE_HOLD_MAX_CYCLES = 160;
const float GOALIE_HOLD_MOVE_STAMINA = 3800;
const float GOALIE_MOVE_SHORT_OF_RECEIVER = 8;
const float GOALIE_MOVE_MIN_X = -46;
const float GOALIE_MOVE_MAX_X = -42;
const float GOALIE_MOVE_MAX_Y = 13;
const float GOALIE_LAST_MOVE_X = -44;
const float GOALIE_LAST_MOVE_Y = 12;
const int GOALIE_RECEIVER_FIRST_NO = 2;
const int GOALIE_RECEIVER_LAST_NO = 5;
const float GOALIE_RECEIVER_FREE_DIST = 4.5f;
const int GOALIE_RECEIVER_OPP_CONF = -2;
// The keeper intercepts a ball he meets behind this x; at a place kick he
// faces sideways.
const float GOALIE_INTERCEPT_LIMIT_X = -20;
const float GOALIE_SIDEWAYS_DIR = 90;
// The arrival box by the ball's place: deep and central, deep and wide,
// our half, their half.
const float GOALIE_NOISE_DEEP_X = -25;
const float GOALIE_NOISE_WIDE_Y = 20;
const float GOALIE_NOISE_TIGHT = 0.2f;
const float GOALIE_NOISE_LOOSE = 0.6f;

// The goalkeeper's analysis. A shot is faster than this, with the opponent
// first to the ball this many cycles away; the keeper is clearly first this
// many cycles ahead (plus his distance's share).
const float GOALIE_SHOT_MIN_SPEED = 1.2f;
const int GOALIE_SHOT_OPP_CYCLES = 5;
const int GOALIE_CLEARLY_FIRST_CYCLES = 3;
// His opponent: the nearest to the ball when this near it.
const float GOALIE_OPP_AT_BALL_DIST = 1.2f;
// Blocking: a teammate this near his block line (in player sizes) or within
// this many degrees (his ray's tolerance times the factor) stands on it;
// this near the opponent the keeper carries on; races for the defended
// point; the reach of the keeper's block; the central channels before goal.
const float GOALIE_MATE_ON_RAY_SIZES = 2;
const float GOALIE_MATE_ON_RAY_MAX_DIR = 10;
const float GOALIE_MATE_ON_RAY_DIR_FACTOR = 3;
const float GOALIE_BLOCK_KEEP_DIST = 6;
const int GOALIE_BLOCK_RACE_CYCLES = 3;
const float GOALIE_BLOCK_REACH = 15;
const float GOALIE_BLOCK_GOAL_DIST = 12;
const float GOALIE_CHANNEL_X = -36;
const float GOALIE_CHANNEL_HALF_Y = 4.5f;
const float GOALIE_CHANNEL_SLACK = 1.5f;
const float GOALIE_MOUTH_CHANNEL_X = -40;
const float GOALIE_MOUTH_CHANNEL_HALF_Y = 5.75f;
const float GOALIE_MOUTH_CHANNEL_SLACK = 1;
// His area: a circle round our goal point cut by two side lines from
// beside the goal outwards.
const float GOALIE_AREA_RADIUS = 17;
const float GOALIE_AREA_LINE_NEAR_Y = 8.01f;
const float GOALIE_AREA_LINE_FAR_X = -36;
const float GOALIE_AREA_LINE_FAR_Y = 13.5f;
// The wing posts with the ball: they dribble at their goal line at most this
// far off its centre, or run along it to this far out on the far side. Up to
// this x a wing attacker runs at the line; beyond it he looks for a cut-back,
// only this near the axis, to a target with nobody this near. Before their
// goal a back pass is tried only this near the axis; nearer the axis than
// this the dribble goes straight at the line. The wing midfielder's softer
// clear.
const float WING_DRIBBLE_TARGET_Y = 3;
const float WING_FAR_GOAL_LINE_Y = 27;
const float GOAL_LINE_RUN_MAX_X = 43;
const float CUT_BACK_MAX_Y = 20;
const float CUT_BACK_FREE_DIST = 2.5f;
const float WING_BACK_PASS_MAX_Y = 16;
const float WING_GOAL_AXIS_NEAR_Y = 6;
const float WING_MID_SOFT_CLEAR_POWER = 80;

// The taker of our set play: a touch of the ball that names nobody, shown
// within this many cycles of my own kick, is put down to my kick.
const int KICK_TAKER_OWN_KICK_ECHO = 2;
// A field player taker keeps clear of this many cycles of the ball's path.
const int KICK_TAKER_PATH_CYCLES = 20;
// Two teammates at the ball this near to it in distance are at a tie: the
// lower number plays it.
const float ONE_KICKER_TIE_DIST = 0.1f;

// Logger.
const int MAX_LOG_LINE = 4048;
const int MAX_HEADER = 128;

// The registration texts the server expects.
#define TEAM_NAME "Kestadun"

#endif
