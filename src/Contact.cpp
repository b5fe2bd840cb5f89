#include "Contact.h"
