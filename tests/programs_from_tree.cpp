// One definition of programs_from_tree for an executable of the suite: the
// build defines FROM_TREE as 1 for the cases against an install or a
// package, 0 for all others.
#include "programs.h"

extern const bool programs_from_tree = FROM_TREE != 0;
