// Named constants shared by every component. A constant is named here once.
#ifndef KESTADUN_INCLUDES_H
#define KESTADUN_INCLUDES_H

// Numerics. This value of pi, not the full-precision one, is what every
// degree/radian conversion uses.
const double PI = 3.141593;
const double EPSILON = 1e-4;
const double RANGE = 1e-12;
const int INFINIT = 10000;       // none, unreachable, no intersection
const int MIN_INFINITY = -1000;  // a missing value; a stamp that forgets an object

#define sqr(x) ((x) * (x))

// Confidence levels: stamp minus the current server cycle.
const int BEST_CONF = -1;
const int VERY_GOOD_CONF = -3;
const int GOOD_CONF = -5;
const int THERSHOLD_CONF = -9;

// Sizes of the world model.
const int MAX_TEAM_AGENTS = 12;      // uniform numbers 1..11, slot 0 unused
const int MAX_ALL_AGENTS = 22;       // players seen without a number
const int AURIAL_MODEL_MAX = 20;     // heard-message slots
const int SAY_MSG_SIZE = 2700;       // room of one heard-message slot
const int FLAG_NUM = 55;             // flags and goals of the field
const int LINE_NUM = 2;              // field lines kept from one see
const float UNKNOWN_DIST = 40.0f;    // distance of an object seen by direction only
const int HETERO_PLAYER_TYPES_MAX = 18;  // player types the server may send
const int HEARD_TEXT_MAX_CHARS = 14; // a teammate's say is at most 10; room to spare

// What-if predictions.
const float OTHER_PLAYER_STAMINA = 4000;   // stamina assumed for a player not ourselves
const float KICKABLE_SAFETY_MARGIN = 0.22f; // kept inside the kickable area after a command
const float COLLISION_MARGIN = 0.2f;       // added to player and ball sizes while coasting
const float COLLISION_NOISE_MIN = 0.1f;    // least uncertainty of a collision after a command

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
const float GOALIE_SNAP_SPAN = 8;
const float GOALIE_SNAP_RATE = 0.15f;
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

// Logger.
const int MAX_LOG_LINE = 4048;
const int MAX_HEADER = 128;

// The registration texts the server expects.
#define TEAM_NAME "Kestadun"

#endif
