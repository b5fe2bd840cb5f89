// The look-and-talk layer. Nothing is looked at or said yet; it already owns
// the seen-time grid, which the view controller stamps once it sits on top of
// it and which the pass features read.
#ifndef KESTADUN_CONTACT_H
#define KESTADUN_CONTACT_H

#include "States.h"

class Contact : public States {
 public:
  Contact() {}
};

extern Contact contact;

#endif
