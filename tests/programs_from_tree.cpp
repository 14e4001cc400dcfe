// One definition of programs_from_tree (programs.h) for an executable of the
// suite: the build defines FROM_TREE as 1 for the cases against installed or
// packaged programs, 0 for all others. It includes nothing, so that it
// compiles in no time.
extern const bool programs_from_tree;
extern const bool programs_from_tree = FROM_TREE != 0;
