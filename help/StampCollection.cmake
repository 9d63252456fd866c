# Run after qhelpgenerator with -DCOLLECTION=... -DDOCUMENTATION=...: when SOURCE_DATE_EPOCH is
# set (a package build), the times the generator writes into the collection, and the time of the
# compressed help that the collection records, become that moment, so that two builds of the same
# commit make the same bytes, in any time zone (the times are written in UTC; the program opens
# the collection read-only, so Qt never compares them with the files).
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
set(epoch "$ENV{SOURCE_DATE_EPOCH}")
find_program(SQLITE3 sqlite3 REQUIRED)
find_program(TOUCH touch REQUIRED)
find_program(DATE date REQUIRED)
execute_process(COMMAND ${DATE} -u -d @${epoch} +%Y-%m-%dT%H:%M:%S OUTPUT_VARIABLE stamp
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${TOUCH} -d @${epoch} ${DOCUMENTATION} COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${SQLITE3} ${COLLECTION}
            "UPDATE SettingsTable SET Value='${stamp}.000' WHERE Key='LastRegisterTime';
             UPDATE SettingsTable SET Value=${epoch} WHERE Key='CreationTime';
             UPDATE TimeStampTable SET TimeStamp='${stamp}';"
    COMMAND_ERROR_IS_FATAL ANY)
# The database's own header counts the writes that made it, and the generator does not make the
# same number of them in every time zone: a copy made afresh starts the count again.
file(REMOVE ${COLLECTION}.copy)
execute_process(COMMAND ${SQLITE3} ${COLLECTION} "VACUUM INTO '${COLLECTION}.copy';"
                COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${COLLECTION}.copy ${COLLECTION})
