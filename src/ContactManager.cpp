/*
 * Keeps a fixed table of requests that are queued by the inserts, handed out by a cursor and aged
 * out by validity. Two states run side by side: isValid marks a slot as occupied, while size_
 * counts just the live requests not yet handed out. Handing one out therefore lowers size_ but
 * does not free its slot. The cursor moves independently of the inserts, so start() must rewind it
 * before requests in earlier slots can be reached.
 */
#include "ContactManager.h"

namespace {
void clearSlot(ContactRequirement& slot) {
  slot.space = Rectangle(0, 0, 0, 0);
  slot.absPosition = AbsPosition();
  slot.skillType = INTERCEPT;
  slot.NO = 0;
  slot.time = 0;
  slot.validty = 0;
  slot.type = SPACE_CRT;
  slot.contactType = RECIEVE_DATA_CT;
  slot.isSuggestion = false;
  slot.isValid = false;
}
}  // namespace

ContactManager::ContactManager() : counter_(0), size_(0), maxSize_(MAX_CONTACT_REQUIREMENTS) {
  for (int i = 0; i < MAX_CONTACT_REQUIREMENTS; i++) {
    clearSlot(contactRequirement[i]);
    handedOut_[i] = false;
  }
}

// Both tests are needed: handed-out requests have left size_ but still occupy slots, so the count
// can pass while no slot is free.
int ContactManager::admit(int pendingLimit) {
  if (size_ + 1 > pendingLimit) return -1;
  int slot = findEmptyContactRequirement();
  if (slot < 0) return -1;
  size_++;
  // A slot freed by expiry keeps its old mark; left set, the new request would never be subtracted
  // from size_.
  handedOut_[slot] = false;
  return slot;
}

void ContactManager::fill(int slot, ContactRequirementType type, ContactType contactType,
                          int validity, bool isSuggestion) {
  ContactRequirement& request = contactRequirement[slot];
  request.isSuggestion = isSuggestion;
  request.time = getTime();
  request.type = type;
  request.isValid = true;
  request.validty = validity;
  request.contactType = contactType;
}

bool ContactManager::insert(ContactRequirementType type, Rectangle space, ContactType contactType,
                            int validity, bool isSuggestion) {
  int slot = admit(maxSize_);
  if (slot < 0) return false;
  // Just this kind's payload is written; the other payload fields keep what an earlier request
  // left, so they mean nothing for this type.
  contactRequirement[slot].space = space;
  fill(slot, type, contactType, validity, isSuggestion);
  return true;
}

bool ContactManager::insert(ContactRequirementType type, SkillsType skillType,
                            ContactType contactType, int validity, bool isSuggestion) {
  int slot = admit(maxSize_);
  if (slot < 0) return false;
  contactRequirement[slot].skillType = skillType;
  fill(slot, type, contactType, validity, isSuggestion);
  return true;
}

bool ContactManager::insert(ContactRequirementType type, ObjectTypes objectType, int NO,
                            ContactType contactType, int validity, bool isSuggestion) {
  int slot = admit(maxSize_);
  if (slot < 0) return false;
  contactRequirement[slot].objectType = objectType;
  contactRequirement[slot].NO = NO;
  fill(slot, type, contactType, validity, isSuggestion);
  return true;
}

bool ContactManager::insert(ContactRequirementType type, AbsPosition absPosition,
                            ContactType contactType, int validity, bool isSuggestion) {
  // With maxSize_ 10 the limit is 9: a point request is taken at size_ 8 and refused at size_ 9.
  int slot = admit(maxSize_ - 1);
  if (slot < 0) return false;
  contactRequirement[slot].absPosition = absPosition;
  fill(slot, type, contactType, validity, isSuggestion);
  return true;
}

bool ContactManager::insert(ContactRequirementType type, ContactType contactType) {
  int slot = admit(maxSize_ - 1);
  if (slot < 0) return false;
  ContactRequirement& request = contactRequirement[slot];
  request.type = type;
  request.contactType = contactType;
  request.isValid = true;
  return true;
}

int ContactManager::findEmptyContactRequirement() const {
  for (int i = 0; i < maxSize_; i++)
    if (!contactRequirement[i].isValid) return i;
  return -1;
}

// Leaves counter_ where it is; only start() rewinds the hand-out.
int ContactManager::initialize() {
  size_ = 0;
  for (int i = 0; i < maxSize_; i++) {
    contactRequirement[i].isValid = false;
    handedOut_[i] = false;
  }
  return 1;
}

int ContactManager::clearData() { return initialize(); }

int ContactManager::start() {
  counter_ = 0;
  return 1;
}

// Tests the cursor alone, so the remaining slots may all be empty and the next hand-out can still
// return null.
bool ContactManager::hasMoreContactElements() const { return counter_ < maxSize_; }

bool ContactManager::hasContactElements() const { return size_ != 0 && counter_ < maxSize_; }

// Returns a pointer into the table itself, so its contents change once the slot is reused. The
// cursor steps past the slot before returning, so the next call resumes behind it.
ContactRequirement* ContactManager::getContactRequirement() {
  for (; counter_ < maxSize_; counter_++) {
    if (!contactRequirement[counter_].isValid) continue;
    int slot = counter_++;
    // A request met again after a rewind was counted out already.
    if (!handedOut_[slot]) size_--;
    handedOut_[slot] = true;
    return &contactRequirement[slot];
  }
  return nullptr;
}

// A request queued with validity 1 goes at the first call, one with 2 survives it.
// Decision::endOfDecision calls this after contact.run, so even validity 1 lasts through that
// answer.
int ContactManager::decrementValidity() {
  for (int i = 0; i < maxSize_; i++) {
    ContactRequirement& request = contactRequirement[i];
    request.validty--;
    if (!request.isValid || request.validty > 0) continue;
    request.isValid = false;
    // A handed-out request was subtracted at hand-out; subtracting again would make size_ too
    // small.
    if (!handedOut_[i]) size_--;
  }
  return 1;
}
