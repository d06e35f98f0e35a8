<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Backup</name>
    <message>
        <source>Copying Contact List(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying Bookmarks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying UIN(s)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This user may not change the registry of the Wine prefix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Windows program still runs in this Wine prefix, and Wine holds its registry until it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The registry could not be changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellorin could not remember where this back up was saved, so the next start will not find it by itself.<byte value="xd"/>Registry status %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to back up!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>is now saved in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating information for you...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ or another Windows program is running in this Wine prefix and may change the contact lists while they are copied; a file that changes while it is copied is copied again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ or another Windows program is running in this Wine prefix. It may change the contact lists while they are copied; a file that changes while it is copied is copied again.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to back up anyway or click &apos;&apos;Cancel&apos;&apos; to abort the back up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ is running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupSet</name>
    <message>
        <source>Disk full: there was no room left on the medium for the information file %1, so %2 is not a complete back up set. Make room on the medium and back up again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full: there was no room left on the medium for the file %1 in %2, so nothing was backed up. Make room on the medium and back up again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>&amp;Back up now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClosingReport</name>
    <message>
        <source>and %1 more.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied:<byte value="xd"/></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 was not found, so nothing was copied from it.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2 is incomplete.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore into %1 is incomplete.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files not copied are as they were before; mend the cause and restore again.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) changed while they were copied, each time they were copied, and were not copied:<byte value="xd"/></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be read, so nothing in them was copied:<byte value="xd"/></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) could not be created, so nothing was copied into them:<byte value="xd"/></source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 kept its earlier files: its files are put in place together, and not all of them could be copied.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work on the Wine prefix in &lt;dir&gt; (instead of $WINEPREFIX).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to copy, separated by commas: contacts, bookmarks, uins, or all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ICQ release: 98a, 99a or 99b.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore: answer OK to the confirmation instead of asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backs up and restores the contact lists, bookmarks and UIN folders of ICQ in its
Wine prefix. Without a command it opens its window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 belongs to the %2 command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 command needs %2 FOLDER.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown item &apos;%1&apos; in --items (contacts, bookmarks, uins, all).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown release &apos;%1&apos; in --release (98a, 99a, 99b).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --prefix needs a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Software
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; given with --prefix does not exist or has no drives (no dosdevices folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup: the folder that receives the backup set &quot;Vellorin&quot;, as a Windows path (D:\Backups) or a Linux path (/media/me/STICK).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ICQ folder, as a Windows path (C:\Program Files\ICQ) or a Linux path; without it, the folder ICQ registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 needs a folder, not an empty text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore: restore also from a set whose last back up did not finish or left files out (--yes does not answer that).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup, restore: say what would be made, replaced and left, and write nothing, not even the registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup: make each back up a new set in a folder of its own below --to, named by the local date and time (&quot;2027-01-02 023000&quot;, then &quot;2027-01-02 023000-2&quot; within the same second), and keep the &lt;n&gt; newest whole sets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list: the folder whose backup sets are listed, newest first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verify: also say which files differ from the ICQ folder&apos;s and which are newer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backup or restore: the same backup or restore as the window&apos;s, without a window; verify: a set read back against its checksums; list: the sets below a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 belongs to the commands %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option --keep needs a number of sets, 1 or more (&apos;%1&apos; is none).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The options --keep and --dry-run do not go together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Examples:
  vellorin backup --to &apos;D:\Backups&apos; --items contacts,bookmarks,uins --release 99b
  vellorin restore --from &apos;D:\Backups\Vellorin&apos; --items all --release 99b --yes
  vellorin backup --to &apos;D:\Nightly&apos; --items all --release 99b --keep 7
  vellorin list --in &apos;D:\Nightly&apos;
  vellorin verify --from &apos;D:\Nightly\2027-01-02 023000\Vellorin&apos;

Every message box of the operation is printed as one line on standard error;
a control character in a name is printed escaped (\n).

Exit status:
  0  everything was copied and is on the disk (the window: it closed normally);
     verify: the set is whole
  1  the operation ran, but something was not copied; verify: the set is
     damaged, incomplete or could not be verified
     (the window: no display, or no usable Wine prefix)
  2  the command line is wrong
  3  the operation was refused: no usable prefix, a folder that is not there,
     nothing selected, no release, no ICQ, no backup set, Wine running in the
     prefix, the confirmation not given, a set that may be incomplete
     without --accept-incomplete
  130, 143  interrupted by Ctrl+C (SIGINT) or SIGTERM
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: vellorin [--prefix DIR] [backup|restore|verify|list] [options]
Try &apos;vellorin --help&apos; for more.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>restore, verify: the backup set folder itself, as a Windows path (D:\Backups\Vellorin) or a Linux path.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConsoleOperation</name>
    <message>
        <source>Interrupted: the operation stopped between two files, and every file it copied is whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no drive of the Wine prefix leads to this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 on the Wine prefix&apos;s drives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed the older back up set in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not remove the older back up set in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted while the copies were being written to the disk: that was waited for, and the message above says what the back up or restore holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interrupted: nothing was done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be verified: it has no current checksum file, so the restored files were not checked against one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogFont</name>
    <message>
        <source>Debian package %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellorin: fonts missing, from the %1. The windows fall back to the desktop&apos;s fonts, and some captions may not fit; install the package to mend it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DryRun</name>
    <message>
        <source>make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would not restore: %1 is no back up set (it holds no Vellorin.txt).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would not start: nothing is selected (--items).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(newer in the ICQ folder than in the set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(newer in the ICQ folder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry run, nothing was written. Files to make in %4: %1, to replace: %2, to leave as they are: %3; newer in the ICQ folder than in the set: %5.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMethods</name>
    <message>
        <source>Error copying the file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error copying the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderCopy</name>
    <message>
        <source>The file changed while it was copied, each time it was copied; it was not copied, and an earlier copy of it stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged in the back up: its contents are not those the back up recorded. It was not copied, and the file it would have replaced stays as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was damaged on the medium: what was read back after it was written differs from what was copied. It was not put in place.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderHolds</name>
    <message>
        <source>Waiting for another back up or restore to finish with %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another back up or restore is using the folder %1 and did not finish within 10 seconds.<byte value="xd"/>Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder in use</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IcqRelease</name>
    <message>
        <source>A back up of your UIN(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A back up of your ICQ Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A back up of your ICQ Bookmarks and UIN(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s) and UIN(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s) and Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A back up of your ICQ Contact List(s), Bookmarks and UIN(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ UIN(s) are now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ UIN(s) is now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ Bookmarks are now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ Bookmarks and UIN(s) are now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) is now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) and UIN(s) are now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s) and Bookmarks are now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s), Bookmarks are now restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your ICQ Contact List(s), Bookmarks and UIN(s) are now restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IcqSide</name>
    <message>
        <source>Sorry - unable to locate your ICQ folder.<byte value="xd"/>You have to do this manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find ICQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error closing key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperationMessages</name>
    <message>
        <source>The specified path for ICQ is not correct.<byte value="xd"/>You must specify the right path for ICQ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select what version of ICQ you are using!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingRestore</name>
    <message>
        <source>A restore into %1 stopped while it put the files of %2 in place: some of them are restored, some are as they were.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to finish the restore or click &apos;&apos;Cancel&apos;&apos; to put the earlier files back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore not finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restore of %1 is finished: its files are the restored ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The files of %1 are as they were before the restore.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prefix</name>
    <message>
        <source>The Wine prefix &quot;%1&quot; named by WINEPREFIX is not an absolute path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; named by WINEPREFIX does not exist or has no drives (no dosdevices folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Wine prefix was found: neither WINEPREFIX nor HOME is set, so the program cannot tell where its files are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wine prefix &quot;%1&quot; could not be created: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s), </source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s), </source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, writing to the disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegistryAgent</name>
    <message>
        <source>The configuration registry database is corrupt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration registry key is invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration registry key could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration registry key could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration registry key could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One of the files in the Registry database had to be recovered by use of a log or alternate copy. The recovery was successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Registry is corrupt. The structure of one of the files that contains Registry data is corrupt, or the system&apos;s image of the file in memory is corrupt, or the file could not be recovered because the alternate copy or log was absent or corrupt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An I/O operation initiated by the Registry failed unrecoverably. The Registry could not read in, or write out, or flush, one of the files that contain the system&apos;s image of the Registry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system has attempted to load or restore a file into the Registry, but the specified file is not in a Registry file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal operation attempted on a Registry key which has been marked for deletion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System could not allocate the required space in a Registry log.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a symbolic link in a Registry key that already has subkeys or values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create a stable subkey under a volatile parent key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transaction state of a Registry subtree is incompatible with the requested operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not provided a registry key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not provided a sub key.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Restore</name>
    <message>
        <source>Your ICQ is now being restored ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path for ICQ back up is not correct.<byte value="xd"/>You must specify the right path for your ICQ back up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ back up not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You haven&apos;t selected anything to restore!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before restoring make sure that ICQ and NetDetect Agent are closed.<byte value="xd"/><byte value="xd"/>To close NetDetect Agent hit CTRL+ALT+DELETE only once.<byte value="xd"/>Highlight Ndetect and click &apos;&apos;End task&apos;&apos;.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to continue or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPORTANT!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ or another Windows program is still running in this Wine prefix. When it ends, it would write its old data over the restored files.<byte value="xd"/><byte value="xd"/>Close ICQ and the other Windows programs of this prefix, or end them all with this command:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Then click &quot;Restore now&quot; again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close ICQ first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last back up into %1 did not finish, so this back up may be incomplete: some of its files may come from an earlier back up and some from the unfinished one.<byte value="xd"/><byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to restore from it anyway or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up not finished!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified ICQ back up path is not correct.<byte value="xd"/>You must include the folder &quot;Vellorin&quot; in the specified path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every file in %1, older since %2<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, older since %2<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last back up into %1 could not refresh every file. These files of the back up are older than the others:<byte value="xd"/>%2<byte value="xd"/>Click &apos;&apos;OK&apos;&apos; to restore them anyway or click &apos;&apos;Cancel&apos;&apos; to abort restoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up partly older!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuntimeError</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad file name or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device I/O error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path/File access error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1: is not available.<byte value="xd"/>Insert its disk or connect it again, then try once more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The medium is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive %1: is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to write in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no permission to write in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The medium does not allow this name. FAT, exFAT and NTFS refuse the characters &quot; * / : &lt; &gt; ? \ | and control characters in names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long for the medium. FAT, exFAT and NTFS allow at most 255 characters in a name, Linux file systems 255 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than the medium allows. FAT32 holds files of at most 4 GiB less one byte; exFAT and NTFS hold larger ones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The medium does not allow this name: its file system takes only ASCII characters in names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: a file of that name is there. Move or rename that file, then try once more.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetList</name>
    <message>
        <source>whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not verified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no back up set in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalDialogs</name>
    <message>
        <source>Not confirmed: standard input is not a terminal; give --yes to answer OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK or Cancel? [y/N] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not restored: this back up may be incomplete; give --accept-incomplete to restore from it anyway.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered with the default button, %1: standard input is not a terminal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Tarnwick Vellorin v3.5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verify</name>
    <message>
        <source>%1 could not be verified: it was backed up into after its checksum file was written (by another installation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be verified: it has no checksum file (it was made by an older version).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damaged  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable  %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unlisted  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>older  %1 (not refreshed since %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unfinished  the last back up into the set did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only in the set  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only in the ICQ folder  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs, newer in the ICQ folder  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no back up set: it holds no Vellorin.txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is whole: every file matches its checksum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not whole.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vellorin::ui::HelpMenu</name>
    <message>
        <source>How to back up ICQ is not available in the restore window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to restore ICQ is not available in the back up window.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vellorin::ui::HelpTextWindow</name>
    <message>
        <source>How to Back up your ICQ Contact List and Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Restore your ICQ Contact List and Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can help me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOW TO BACK UP YOUR ICQ CONTACT LIST(S),<byte value="xd"/>
BOOKMARKS AND UIN(S) WITH TARNWICK VELLORIN<byte value="xd"/>
<byte value="xd"/>
This is version 3.5 of Vellorin. It saves your back up on any drive<byte value="xd"/>
you like, it also backs up ICQ99b, it has a help section of its own,<byte value="xd"/>
and it finds the ICQ folder on your computer by itself.<byte value="xd"/>
<byte value="xd"/>
When Vellorin is started, do as follows:<byte value="xd"/>
<byte value="xd"/>
1. Select BACK UP and click &quot;Next&quot;.<byte value="xd"/>
<byte value="xd"/>
2. On the left side, choose the drive on which ICQ is installed.<byte value="xd"/>
   Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
3. If ICQ is not found, double-click in the folder list until the<byte value="xd"/>
   text field below it shows the right path, for example<byte value="xd"/>
   &quot;C:\Program Files\Icq&quot;.<byte value="xd"/>
<byte value="xd"/>
4. On the right side, select the drive on which you want your back<byte value="xd"/>
   up. If Vellorin v3.0 or v3.5 has made a back up before, the last<byte value="xd"/>
   back up location is found automatically.<byte value="xd"/>
<byte value="xd"/>
5. If it is not found, double-click in the folder list until the<byte value="xd"/>
   text field shows the path for your back up, for example<byte value="xd"/>
   &quot;C:\Backup&quot;. A new folder &quot;Vellorin&quot; is made automatically below<byte value="xd"/>
   that path.<byte value="xd"/>
<byte value="xd"/>
6. Choose what you want to back up: Contact List, Bookmarks and<byte value="xd"/>
   UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Select the version of ICQ that you use.<byte value="xd"/>
<byte value="xd"/>
8. Click the button &quot;Back up now&quot;.<byte value="xd"/>
<byte value="xd"/>
DO NOT DELETE THE FILE &quot;Vellorin.txt&quot; THAT THE BACK UP<byte value="xd"/>
CREATES IN THE FOLDER &quot;Vellorin&quot;. YOU NEED IT WHEN<byte value="xd"/>
YOU RESTORE.<byte value="xd"/>
<byte value="xd"/>
A message then tells you where your back up is saved. Keep the back<byte value="xd"/>
up in a safe place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOW TO RESTORE YOUR ICQ CONTACT LIST AND BOOKMARKS<byte value="xd"/>
<byte value="xd"/>
After reinstallation of ICQ start Vellorin and do as follows:<byte value="xd"/>
<byte value="xd"/>
1. Select RESTORE and click &quot;Next&quot;.<byte value="xd"/>
<byte value="xd"/>
2. On the left side, choose the drive on which ICQ is installed.<byte value="xd"/>
   Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
3. If ICQ is not found, double-click in the folder list until the<byte value="xd"/>
   text field below it shows the right path, for example<byte value="xd"/>
   &quot;C:\Program Files\Icq&quot;.<byte value="xd"/>
<byte value="xd"/>
4. On the right side, select the drive on which your back up was<byte value="xd"/>
   saved. Normally Vellorin finds it automatically.<byte value="xd"/>
<byte value="xd"/>
5. If it is not found, double-click in the folder list until the<byte value="xd"/>
   text field shows the path of your back up, for example<byte value="xd"/>
   &quot;C:\Backup\Vellorin&quot;. Make sure that the folder &quot;Vellorin&quot; is in<byte value="xd"/>
   the selected path.<byte value="xd"/>
<byte value="xd"/>
6. Choose what you want to restore: Contact List, Bookmarks and<byte value="xd"/>
   UIN(s).<byte value="xd"/>
<byte value="xd"/>
7. Select the version of ICQ that you use. If you restore to ICQ99b<byte value="xd"/>
   for the first time from a back up of ICQ99a, select &quot;ICQ99a&quot;.<byte value="xd"/>
<byte value="xd"/>
8. Click the button &quot;Restore now&quot;.<byte value="xd"/>
<byte value="xd"/>
A message then tells you that your contact list and bookmarks are<byte value="xd"/>
restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YOU CAN HELP ME!<byte value="xd"/>
<byte value="xd"/>
Tarnwick Vellorin is free, and it will stay free.<byte value="xd"/>
<byte value="xd"/>
If you find Vellorin useful, you can help me go on<byte value="xd"/>
writing free programs with a small voluntary<byte value="xd"/>
payment: send a cheque for 5 US dollars to the<byte value="xd"/>
address below.<byte value="xd"/>
<byte value="xd"/>
Please enclose your name and your e-mail address.<byte value="xd"/>
Everyone who pays gets lifetime e-mail support and<byte value="xd"/>
a notice of every update and every new program.<byte value="xd"/>
<byte value="xd"/>
Tarn Wickström<byte value="xd"/>
Tarnwick Software<byte value="xd"/>
Box 123<byte value="xd"/>
111 22 Exampleton<byte value="xd"/>
Sweden<byte value="xd"/>
<byte value="xd"/>
THANK YOU FOR YOUR SUPPORT!!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vellorin::ui::OperationProgressBar</name>
    <message numerus="yes">
        <source>%1 of %n file(s), %2 of %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Writing everything to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmAbout</name>
    <message>
        <source>Tarnwick Vellorin is a small and simple application, that&apos;s really easy to use. It creates a back up of your ICQ contactlist, which means that if you have to reinstall you can easily restore your contactlist. You can of course do this manually, but if you don&apos;t know which files you should back up, this little application does the job for you. Very simple to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version is FREEWARE and if you decide to use this application, I would appreciate if you would send me som feedback. (Click my name below.) See more info in the Help section of Vellorin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Tarnwick Vellorin v3.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Vellorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 3.5.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send e-mail to the author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright %1 1999-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmNewFolder</name>
    <message>
        <source>You haven&apos;t entered a new folder name.<byte value="xd"/><byte value="xd"/>You must enter a name or click &quot;Cancel&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmVellorin</name>
    <message>
        <source>Stay in touch with your friends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This menu item is not available before you click &quot;Next &gt;&gt;&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are already here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay in touch with your ICQ friends.<byte value="xd"/>Back up your ICQ Contact List often.<byte value="xd"/><byte value="xd"/>Thank you for using Tarnwick Vellorin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - %1 1999-2001 Tarnwick Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - BACK UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Vellorin v3.5 - RESTORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New folder ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to back up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to restore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where do you want to save your</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where is your ICQ back up saved?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ back up? Etc. C:\Back up:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etc. C:\Back up\Vellorin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OOPS! Floppy disk not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry - unable to locate your ICQ back up folder.<byte value="xd"/>You have to do this manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find ICQ back up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your last ICQ back up was saved on a floppy disk.<byte value="xd"/>Please insert the floppy disk with your ICQ back up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ back up successfully found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please insert an empty floppy disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ successfully found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ is not installed on a floppy disk!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WRONG!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Vellorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellorin options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select what you want to do:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want to BACK UP my ICQ Contact List(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want to RESTORE my ICQ Contact List(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where is your ICQ installed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Etc. C:\Program Files\Icq:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ folder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ folder status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ back up path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up folder path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up folder status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact List(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UIN(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I am using:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ &amp;back up ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ICQ &amp;restore ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit     Alt+F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to back &amp;up ICQ ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to r&amp;estore ICQ ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ / Message Board ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;You can help me ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Software on the &amp;Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tarnwick Software &amp;Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send E-&amp;mail to Tarnwick Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sign the Tarnwick Software Guestbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tarnwick Vellorin ..</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vellorin::ui::frmWelcome</name>
    <message>
        <source>Tarnwick Vellorin will now try to locate your ICQ folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If this fails you have to specify the location manually.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
