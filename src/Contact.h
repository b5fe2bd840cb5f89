// The look-and-talk layer. Placeholder: nothing is looked at or said yet.
#ifndef KESTADUN_CONTACT_H
#define KESTADUN_CONTACT_H

class Contact {
 public:
  Contact() {}
};

extern Contact contact;

#endif
