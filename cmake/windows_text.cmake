# Makes a text file one that every Windows editor opens right: CR LF line ends and a UTF-8
# byte order mark. Run as cmake -DINPUT=... -DOUTPUT=... -P windows_text.cmake.
file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)
file(WRITE "${OUTPUT}" "${bom}${text}")
