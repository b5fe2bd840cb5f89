// Ball-control perception. Placeholder.
#ifndef KESTADUN_PERCEPTION_H
#define KESTADUN_PERCEPTION_H

class Perception {
 public:
  Perception() {}
};

extern Perception perception;

#endif
