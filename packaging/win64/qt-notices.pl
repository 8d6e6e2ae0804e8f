#!/usr/bin/perl
# Writes the notices of the third-party code inside the static Qt for
# Windows, from the attribution files of Qt's source: for each part its name,
# where Qt uses it, its licence and copyright, and its licence text.
# Usage: qt-notices.pl <qtbase source folder> <folder with qt_attribution.json>...
use strict;
use warnings;
use JSON::PP;
use File::Basename qw(dirname);

my ($source, @folders) = @ARGV;
die "usage: qt-notices.pl <qtbase source> <folders...>\n" unless $source && @folders;
# Qt's attribution files hold line breaks inside their strings.
my $json = JSON::PP->new->loose->relaxed;

sub slurp {
    my ($file) = @_;
    open my $in, '<', $file or die "cannot read $file: $!\n";
    local $/;
    return scalar <$in>;
}

my %seen;
for my $folder (@folders) {
    my $file = "$source/$folder/qt_attribution.json";
    die "no attribution file $file\n" unless -f $file;
    my $parsed = $json->decode(slurp($file));
    for my $part (ref $parsed eq 'ARRAY' ? @$parsed : ($parsed)) {
        next if $seen{$part->{Id} // $part->{Name}}++;
        my @licences = @{ $part->{LicenseFiles} // [ $part->{LicenseFile} // () ] };
        my $title = $part->{Name} . ($part->{Version} ? " $part->{Version}" : '');
        print "=" x 72, "\n$title\n", "=" x 72, "\n";
        print "$part->{QtUsage}\n" if $part->{QtUsage};
        print "Licence: $part->{License}\n\n";
        print "$part->{Copyright}\n\n" if $part->{Copyright};
        for my $licence (@licences) {
            my $text = slurp(dirname($file) . "/$licence");
            $text =~ s/\s+\z/\n/;
            print "$text\n";
        }
    }
}
