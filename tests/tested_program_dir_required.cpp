// One definition of tested_program_dir_required (programs.h) for an
// executable of the suite: the build defines PROGRAM_DIR_REQUIRED as 1 for
// the cases that judge only the programs of TESTED_PROGRAM_DIR (installed
// ones, or the .deb's), 0 for all others. It includes nothing, so that it
// compiles in no time.
extern const bool tested_program_dir_required;
extern const bool tested_program_dir_required = PROGRAM_DIR_REQUIRED != 0;
