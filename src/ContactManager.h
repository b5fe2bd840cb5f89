// The look and talk requests of one decision, answered by the contact layer
// in slot order.
#ifndef KESTADUN_CONTACTMANAGER_H
#define KESTADUN_CONTACTMANAGER_H

#include "Types.h"

class ContactManager {
 public:
  ContactManager();

  // The own cycle that stamps a request; the situation supplies its clock.
  virtual Time getTime() const { return 0; }

  // Each insert queues one request and reports whether it was taken: a table
  // without room, or whose slots all hold live requests, refuses it unchanged.
  // Point and bare requests keep the last slot free for the other kinds.
  bool insert(ContactRequirementType type, Rectangle space, ContactType contactType, int validity,
              bool isSuggestion);
  bool insert(ContactRequirementType type, SkillsType skillType, ContactType contactType,
              int validity, bool isSuggestion);
  bool insert(ContactRequirementType type, ObjectTypes objectType, int NO, ContactType contactType,
              int validity, bool isSuggestion);
  bool insert(ContactRequirementType type, AbsPosition absPosition, ContactType contactType,
              int validity, bool isSuggestion);
  // Only kind, contact type and the live mark are written.
  bool insert(ContactRequirementType type, ContactType contactType);

  // The first slot without a live request; -1 when every slot holds one.
  int findEmptyContactRequirement() const;
  int initialize();
  int clearData();
  // A new cycle: the hand-out starts again from slot 0.
  int start();
  bool hasMoreContactElements() const;
  bool hasContactElements() const;
  // The next live request from the cursor on, or null when none is left
  // (the cursor then stays past the last slot).
  ContactRequirement* getContactRequirement();
  // One decision end: requests whose validity runs out are dropped.
  int decrementValidity();

  int counter_;
  int size_;
  int maxSize_;
  ContactRequirement contactRequirement[MAX_CONTACT_REQUIREMENTS];

 private:
  // The slot a new request goes to, or -1 when it is refused; pendingLimit is
  // the largest number of pending requests the kind may join.
  int admit(int pendingLimit);
  void fill(int slot, ContactRequirementType type, ContactType contactType, int validity,
            bool isSuggestion);

  // Handed to the contact layer already: no longer pending, though still live.
  bool handedOut_[MAX_CONTACT_REQUIREMENTS];
};

#endif
