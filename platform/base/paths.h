// Windows paths inside the programs, host paths at the moment of a file operation. Windows
// paths are program text (ansi.h): a letter Windows-1252 lacks travels as its escape.
#pragma once

#include <string>

namespace platform {

// Host folder of the Wine prefix: $WINEPREFIX, else ~/.wine.
std::string WinePrefix();

// Maps a Windows path ("C:\UT2004\System\User.ini") to a host path: the drive letter through
// the prefix's dosdevices (c: -> drive_c, z: -> / when the links are missing), backslashes to
// slashes, every existing component matched without regard to case. A path that already is a
// host path (starts with "/") is only matched for case. Empty when the drive is unknown.
std::string ToHostPath(const std::string& windowsPath);

// Maps a host path back: under a drive of the prefix it becomes that drive's path, anything
// else "Z:\...". Folders come back without a trailing backslash.
std::string ToWindowsPath(const std::string& hostPath);

// The folder of a host path: the part before its last "/" ("/" for a name at the root, "." for a
// name without a folder, which names one in the current folder).
std::string FolderOf(const std::string& hostPath);
// The last part of a host path: its name.
std::string NameOf(const std::string& hostPath);

// Where a Windows path cannot be reached because a host name on its way is no UTF-8 text (the
// prefix, a drive's folder, or the entry of the deepest folder that exists on the way that may
// be the name the path goes on with): that host path; empty when no such name stands there.
std::string UnnamedFolderOnTheWay(const std::string& windowsPath);

// Why the program folder cannot be used, naming it readably (its name is no UTF-8 text, it no
// longer exists, the host does not say where the program runs); empty when it can. `program`
// names the program in the message. The program's start asks this before anything else.
std::string ProgramFolderProblem(const std::string& program);
// The folder of the running executable as a Windows path, without a trailing backslash. Only
// once the start has found no problem with it: a folder the host cannot name ends the program
// here rather than be taken as an empty path.
std::string ProgramFolder();
// Tests lay out a program folder of their own (a host path); empty restores the real one.
void SetProgramFolderForTest(const std::string& hostFolder);

}  // namespace platform
