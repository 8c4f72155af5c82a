// The names of emscripten's file system that the page (web/page/machine.js)
// and its tests use from outside the program's script: Closure Compiler
// keeps them as they are.
/** @externs */
var QvFileSystem = {};
QvFileSystem.analyzePath = function() {};
QvFileSystem.chdir = function() {};
QvFileSystem.isDir = function() {};
QvFileSystem.isFile = function() {};
QvFileSystem.isMountpoint = function() {};
QvFileSystem.lookupPath = function() {};
QvFileSystem.makedev = function() {};
QvFileSystem.mkdev = function() {};
QvFileSystem.mkdir = function() {};
QvFileSystem.mount = function() {};
QvFileSystem.readFile = function() {};
QvFileSystem.readdir = function() {};
QvFileSystem.registerDevice = function() {};
QvFileSystem.rename = function() {};
QvFileSystem.rmdir = function() {};
QvFileSystem.stat = function() {};
QvFileSystem.syncfs = function() {};
QvFileSystem.unmount = function() {};
QvFileSystem.writeFile = function() {};
QvFileSystem.ErrnoError = function() {};
// What they take and give: a path's lookup, its node, its analysis, its
// status, a device's operations.
QvFileSystem.follow_mount;
QvFileSystem.node;
QvFileSystem.exists;
QvFileSystem.mode;
QvFileSystem.size;
QvFileSystem.read;
QvFileSystem.write;
